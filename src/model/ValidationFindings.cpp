/*
 * Implements the findings containers. Detail lines are made by Ajoute and owned by each finding's
 * line list. Findings are made by CreateForSite directly inside the building's list, keyed by rule
 * number. MergeSimilaire later folds findings with equal descriptions into one. Ownership moves
 * only through unique_ptr, so the references and raw pointers handed out stay valid until the
 * owning list is cleared, merged or destroyed.
 */
#include "model/ValidationFindings.h"

#include "app/KORError.h"
#include "model/Site.h"
#include "model/ValidationTexts.h"

#include <utility>

TOVKORValidationInfoDetail& TOVKORValidationInfoDetailList::Ajoute(const QString& description,
                                                                   const std::vector<TOVKORMesureImplantee*>& mesures)
{
    // The line is created and pushed before being returned, so the reference points into the heap
    // object the list owns and survives later pushes.
    auto line = std::make_unique<TOVKORValidationInfoDetail>();
    line->FDescription = description;
    line->FType = TOVKORValidationInfoDetailType::Groupe;
    line->xLstMesure = mesures;
    m_lines.push_back(std::move(line));
    return *m_lines.back();
}

TOVKORValidationInfoDetail& TOVKORValidationInfoDetailList::Ajoute(const QString& description,
                                                                   const std::vector<TOVKORMesureImplantee*>& mesures,
                                                                   double max, double total)
{
    // Builds the Groupe line through the first overload, then sets the two limit values on it.
    TOVKORValidationInfoDetail& line = Ajoute(description, mesures);
    line.MAX = max;
    line.Total = total;
    return line;
}

void TOVKORValidationInfoDetailList::Append(std::unique_ptr<TOVKORValidationInfoDetail> line)
{
    if (line)
        m_lines.push_back(std::move(line));
}

std::unique_ptr<TOVKORValidationInfoDetail> TOVKORValidationInfoDetailList::TakeLast()
{
    if (m_lines.empty())
        return nullptr;
    std::unique_ptr<TOVKORValidationInfoDetail> line = std::move(m_lines.back());
    m_lines.pop_back();
    return line;
}

TOVKORValidationInfoWithInfo::TOVKORValidationInfoWithInfo(const TOVKORValidationInfo& valInfo, TOVKORSite* site)
    : FValInfo(&valInfo), FSite(site)
{
}

TOVKORValidationInfoWithInfo& TOVKORValidationInfoWithInfo::CreateForSite(const TOVKORValidationInfo& valInfo,
                                                                          TOVKORSite& site)
{
    // Registration happens at creation, so a check that reports the same rule twice for one
    // building raises in Add rather than adding a second finding.
    return site.ValidList().Add(valInfo.FNo, std::make_unique<TOVKORValidationInfoWithInfo>(valInfo, &site));
}

bool TOVKORValidationInfoWithInfo::ShowTotalValue() const
{
    // Codes 1, 2 and 3 give true; code 4, although also a cumulative-limit rule, gives false, as
    // does every other code.
    return FValInfo->FCode >= 1 && FValInfo->FCode <= 3;
}

bool TOVKORValidationInfoWithInfo::ShowMaxValue() const
{
    return ShowTotalValue();
}

TOVKORValidationInfoWithInfo& TOVKORValidationWithInfoList::Add(std::int32_t no,
                                                                std::unique_ptr<TOVKORValidationInfoWithInfo> finding)
{
    // On a duplicate number, try_emplace leaves finding untouched. It is then freed with the
    // parameter as the exception leaves, and the finding already present is kept.
    auto [it, inserted] = m_items.try_emplace(no, std::move(finding));
    if (!inserted)
        throw EKORError(KORValidationTexts::ConstatEnDouble.arg(no));
    return *it->second;
}

TOVKORValidationInfoWithInfo* TOVKORValidationWithInfoList::Find(std::int32_t no) const
{
    auto it = m_items.find(no);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<TOVKORValidationInfoWithInfo*> TOVKORValidationWithInfoList::Values() const
{
    std::vector<TOVKORValidationInfoWithInfo*> values;
    values.reserve(m_items.size());
    for (const auto& [no, finding] : m_items)
        values.push_back(finding.get());
    return values;
}

namespace {

// Rule descriptions are compared with only the ASCII letters folded; accented letters stay as they are.
bool sameDescription(const QString& a, const QString& b)
{
    // Folding maps one character to one character, so different lengths can never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t ca = a.at(i).unicode();
        char16_t cb = b.at(i).unicode();
        // Only a to z are folded: "Eclairage" matches "ECLAIRAGE", but "é" (U+00E9) never matches
        // "É".
        if (ca >= u'a' && ca <= u'z')
            ca = static_cast<char16_t>(ca - u'a' + u'A');
        if (cb >= u'a' && cb <= u'z')
            cb = static_cast<char16_t>(cb - u'a' + u'A');
        if (ca != cb)
            return false;
    }
    return true;
}

} // namespace

void TOVKORValidationWithInfoList::MergeSimilaire()
{
    // All findings are moved out in ascending rule number and the map is rebuilt, so the
    // lowest-numbered finding of each description is the one kept.
    std::vector<std::pair<std::int32_t, std::unique_ptr<TOVKORValidationInfoWithInfo>>> working;
    working.reserve(m_items.size());
    for (auto& [no, finding] : m_items)
        working.emplace_back(no, std::move(finding));
    m_items.clear();

    for (auto& [no, finding] : working) {
        TOVKORValidationInfoWithInfo* target = nullptr;
        for (const auto& [keptNo, kept] : m_items) {
            // Example: rules 3 "Chauffage", 7 "CHAUFFAGE" and 9 "Eclairage". Rule 3 receives the
            // lines of rule 7, rule 7 is freed when working goes out of scope, and rule 9 is kept.
            if (sameDescription(kept->ValidationInfo().FDesc, finding->ValidationInfo().FDesc)) {
                target = kept.get();
                break;
            }
        }
        if (target) {
            // The lines join the kept finding from the last one to the first.
            while (auto line = finding->FLstErrItem.TakeLast())
                target->FLstErrItem.Append(std::move(line));
        } else {
            // No earlier finding shares this description, so it is kept under its own number.
            m_items.emplace(no, std::move(finding));
        }
    }
}
