/*
 * Orders control modes for display. CompareDesc compares descriptions one UTF-16 unit at a time,
 * folding only a to z to upper case. The enumerator sorts a snapshot of the list's values with it.
 */
#include "catalogue/GainControl.h"

namespace {
char16_t foldAsciiLetter(char16_t c)
{
    // 'c' becomes 'C' by subtracting 0x20, while 'é' keeps its code and so sorts after 'Z'.
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}
} // namespace

int TOVKORGainControlListEnumerator::CompareDesc(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAsciiLetter(a.at(i).unicode());
        const char16_t cb = foldAsciiLetter(b.at(i).unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // A description that is a prefix of another sorts first.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

TOVKORGainControlListEnumerator::TOVKORGainControlListEnumerator(const TOVKORGainControlList& list)
{
    take(list.Values(),
         [](const TOVKORGainControl* x, const TOVKORGainControl* y) { return CompareDesc(x->FDesc, y->FDesc) < 0; });
}
