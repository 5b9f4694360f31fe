#pragma once
// The calls a recording fake received, in order: the operation's name and its argument as text
// ("" when it takes none), so a test can compare a whole sequence in one expectation.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace nestling {

struct RecordedCall {
    std::string operation;
    std::string argument;

    bool operator==(const RecordedCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    return out << call.operation << "(" << call.argument << ")";
}

// The recording half of a fake: the fake records, the test reads.
class CallLog {
public:
    const std::vector<RecordedCall>& calls() const { return calls_; }
    int count(const std::string& operation) const {
        return static_cast<int>(std::count_if(
            calls_.begin(), calls_.end(), [&](const auto& c) { return c.operation == operation; }));
    }
    void clear() { calls_.clear(); }

protected:
    void record(std::string operation, std::string argument = {}) {
        calls_.push_back({std::move(operation), std::move(argument)});
    }

private:
    std::vector<RecordedCall> calls_;
};

}  // namespace nestling
