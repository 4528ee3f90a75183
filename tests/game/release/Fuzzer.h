#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Random.h"

namespace ct {

/// Damages well-formed texts, from a seed. Most changes swap one value for an awkward one and leave the syntax whole,
/// so that they get past the parser to the code behind it.
class Fuzzer {
public:
    /// Feeds the samples as they are, then `rounds` damaged ones: or as many as fit into CROSSTOWN_FUZZ_SECONDS.
    void Run(const std::vector<std::string>& samples, int rounds, const std::function<void(const std::string&)>& feed) {
        const char* seconds = std::getenv("CROSSTOWN_FUZZ_SECONDS");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
        std::ranges::for_each(samples, feed);
        int round = 0;
        for (; round < rounds || std::chrono::steady_clock::now() < end; ++round) {
            std::string text = random.Pick(samples);
            for (int changes = random.Range(1, 5); changes > 0 && !text.empty(); --changes) Damage(text);
            SCOPED_TRACE(text);
            ASSERT_NO_THROW(feed(text));
            if (testing::Test::HasFailure()) return;
        }
        testing::Test::RecordProperty("rounds", round);
    }

    Random random{Seed()};

private:
    /// CROSSTOWN_FUZZ_SEED starts another sequence.
    static uint64_t Seed() {
        const char* seed = std::getenv("CROSSTOWN_FUZZ_SEED");
        return seed ? std::strtoull(seed, nullptr, 10) : 7;
    }

    static constexpr const char* kNumbers[] = {"0",    "-1",    "1",     "2",          "3",          "9",
                                               "99",   "0.5",   "-0.0",  "1e-40",      "999999",     "-999999",
                                               "3e38", "-3e38", "1e999", "2147483647", "-2147483648"};
    static constexpr const char* kValues[] = {"null", "true", "[]", "{}", "\"\"", "\"Cars/Hatch\"", "\"../x\"", "nan"};

    void Damage(std::string& text) {
        const size_t at = random.Range(0, static_cast<int>(text.size())), length = random.Range(1, 24);
        const float roll = random.Value();
        if (roll < 0.85f) {
            const size_t from = text.find_first_of("-0123456789", at);
            if (from == std::string::npos) return;
            text.replace(from, text.find_first_not_of("-.e0123456789", from) - from,
                         roll < 0.75f ? random.Pick(kNumbers) : random.Pick(kValues));
        } else if (roll < 0.92f) {
            text[at] = static_cast<char>(random.Next());
        } else if (roll < 0.96f) {
            text.erase(at, length);
        } else {
            text.insert(at, text.substr(at, length));
        }
    }
};

}  // namespace ct
