/*
 * Keeps the list's rules whose FPortee equals the given scope and hands them to take, ordered by
 * ascending FNo.
 */
#include "catalogue/ValidationInfo.h"

TOVKORValidationEnumerator::TOVKORValidationEnumerator(const TOVKORValidationList& list, std::uint8_t portee)
{
    std::vector<TOVKORValidationInfo*> rules;
    for (TOVKORValidationInfo* rule : list.Values())
        if (rule->FPortee == portee)
            rules.push_back(rule);
    take(std::move(rules),
         [](const TOVKORValidationInfo* a, const TOVKORValidationInfo* b) { return a->FNo < b->FNo; });
}
