// Rows of a table of cases that carry a `meaning`, written as a GoogleTest name: it names each case
// of the table in the test's name and stands for the row when a failure prints it, in place of the
// row's bytes. In a test file:
//
//   namespace {
//   using verolune::testing::PrintTo; // beside the row types, where GoogleTest looks for it
//   struct Case { const char* meaning; ... };
//   ...
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::Values(Case{...}, ...), verolune::testing::rowName);
#pragma once

#include <ostream>
#include <string>

namespace verolune::testing {

template <typename Row>
concept NamedRow = requires(const Row& row)
{
    std::string(row.meaning);
};

template <NamedRow Row> void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.meaning;
}

inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.meaning); };

} // namespace verolune::testing
