#pragma once
// One sample line per accepted command, for the protocol coverage of both links: the fields of a well
// formed line, and whether the line cut short by CutShort is still handled.

#include "net/MessageLine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace morvik::test {

template <typename Command>
struct ProtocolSample {
    Command command;
    std::vector<std::string> fields;
    // The line cut short is still handled: no fields to cut, or the shorter line is a layout of its own.
    bool shortHandled = false;
};

// The last field loses its last value when it is a record, else the line loses its last field.
inline std::vector<std::string> CutShort(std::vector<std::string> fields) {
    if (fields.empty())
        return fields;
    auto values = net::Split(fields.back(), net::SPLL);
    if (values.size() > 1) {
        values.pop_back();
        fields.back() = net::JoinRecord(values);
    } else {
        fields.pop_back();
    }
    return fields;
}

// Every command of the table has exactly one sample.
template <typename Command>
void ExpectOneSampleEach(const std::vector<ProtocolSample<Command>>& samples, size_t commandCount) {
    EXPECT_EQ(samples.size(), commandCount);
    std::set<Command> seen;
    for (const auto& s : samples)
        seen.insert(s.command);
    EXPECT_EQ(seen.size(), commandCount);
}

} // namespace morvik::test
