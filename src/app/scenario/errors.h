#pragma once
// The two ways a scenario line goes wrong. A ParseError stops the script
// before anything runs (exit 2); a Failure is reported as
// "FILE:LINE: expected <expected>, got <got>" and the script goes on.
#include <stdexcept>
#include <string>

namespace hs::scenario {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Failure : std::runtime_error {
    // An empty `expected` stands for "the statement to run"; the runner fills
    // in the statement's own text.
    Failure(std::string expected, std::string got)
        : std::runtime_error(got), expected(std::move(expected)), got(std::move(got)) {}
    explicit Failure(std::string got) : Failure({}, std::move(got)) {}
    std::string expected;
    std::string got;
};

}  // namespace hs::scenario
