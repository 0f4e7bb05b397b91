// What the page-model tests share: finishing a page, the writer's text of its record and the
// hand-written file it must equal.
#pragma once

#include "golden_files.h"
#include "tests/support/files.h"
#include "viruveza/generators/code_generator.h"
#include "viruveza/wizard/parameter_page_model.h"

#include <gtest/gtest.h>

#include <string>

namespace doz::wizard::pagetest {

// Finish must go on; then the page fills its record.
template <typename Page> void finishPage(Page& page) {
    const FinishStep step = page.finish();
    ASSERT_EQ(step.kind, FinishStep::Kind::Proceed) << step.message.value_or("");
    page.complete();
}

inline std::string generated(generators::DeviceSetup record, generators::CardLine line) {
    generators::CodeGenerator generator(record);
    std::string text;
    EXPECT_TRUE(generator.build(line, text).ok());
    return text;
}

inline std::string golden(const std::string& name) {
    return doz::test::ReadFile(generators::testing::GoldenTextPath(name));
}

} // namespace doz::wizard::pagetest
