#pragma once
// The day's votes: one vote per living player, a revealed mayor's counting three times; voting for the
// same player again takes the vote back. A player is brought to judgement with more than half of all
// the living players' votes.

#include <cstdint>
#include <optional>
#include <vector>

namespace morvik::devserver {

class VoteCounter {
public:
    enum class Change { Cast, Moved, Withdrawn };

    explicit VoteCounter(size_t seats = 0) : m_votes(seats) {}

    void Clear();
    Change Vote(size_t voter, size_t target);
    std::optional<size_t> VoteOf(size_t voter) const { return m_votes.at(voter); }
    // The votes each seat holds, weighted.
    std::vector<int32_t> Counts(const std::vector<int32_t>& weights) const;
    // weights: each seat's weight, 0 for the dead.
    std::optional<size_t> Accused(const std::vector<int32_t>& weights) const;
    // The seat with the most votes, the lowest seat on a tie; none without votes.
    std::optional<size_t> Leader(const std::vector<int32_t>& weights) const;

private:
    std::vector<std::optional<size_t>> m_votes;
};

} // namespace morvik::devserver
