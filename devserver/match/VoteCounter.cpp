/*
 * Stores one optional target per voter and recomputes the weighted totals on each query, so a
 * changed weight applies at once to votes already cast.
 */
#include "devserver/match/VoteCounter.h"

#include <numeric>

namespace morvik::devserver {

void VoteCounter::Clear() {
    for (auto& vote : m_votes)
        vote.reset();
}

// An out-of-range voter throws from at(); an out-of-range target is stored but ignored by Counts.
VoteCounter::Change VoteCounter::Vote(size_t voter, size_t target) {
    std::optional<size_t>& vote = m_votes.at(voter);
    if (vote == target) {
        vote.reset();
        return Change::Withdrawn;
    }
    // Must be read before the assignment, which erases whether a vote existed.
    const Change change = vote ? Change::Moved : Change::Cast;
    vote = target;
    return change;
}

std::vector<int32_t> VoteCounter::Counts(const std::vector<int32_t>& weights) const {
    std::vector<int32_t> counts(m_votes.size(), 0);
    for (size_t voter = 0; voter < m_votes.size(); ++voter)
        if (m_votes[voter] && *m_votes[voter] < counts.size() && voter < weights.size())
            counts[*m_votes[voter]] += weights[voter];
    return counts;
}

std::optional<size_t> VoteCounter::Leader(const std::vector<int32_t>& weights) const {
    const auto counts = Counts(weights);
    std::optional<size_t> leader;
    for (size_t seat = 0; seat < counts.size(); ++seat)
        if (counts[seat] > 0 && (!leader || counts[seat] > counts[*leader]))
            leader = seat;
    return leader;
}

// The total includes those who have not voted. Eleven seats of weight 1 and one of weight 3 make
// 14, so 7 votes are not enough and 8 are.
std::optional<size_t> VoteCounter::Accused(const std::vector<int32_t>& weights) const {
    const auto counts = Counts(weights);
    const int32_t total = std::accumulate(weights.begin(), weights.end(), 0);
    const auto leader = Leader(weights);
    if (leader && counts[*leader] * 2 > total)
        return leader;
    return std::nullopt;
}

} // namespace morvik::devserver
