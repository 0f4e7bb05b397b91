#include "viruveza/wizard/parameter_page_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace doz::wizard {
namespace {

// A page that counts its start-overs and refuses Finish while told to.
class CountingPage : public ParameterPageModelBase {
public:
    std::vector<bool> startOvers;
    std::optional<std::string> refusal;

    std::optional<std::string> finishProblem() const override { return refusal; }
    void complete() override {}

protected:
    void entered() override { startOvers.push_back(startingOver()); }
};

TEST(PageContract, StartsOverWhenLineCardOrOperationDifferFromItsOwnLastActivation) {
    CountingPage page;
    page.enter({0, 21, 4, true});  // first activation
    page.enter({0, 21, 4, false}); // Back and Next, same choice
    page.enter({0, 21, 0, false}); // other operation, same card: the sheet's flag says nothing
    page.enter({0, 25, 0, true});  // other card
    page.enter({1, 25, 0, false}); // other line
    page.enter({1, 25, 0, true});  // the sheet saw a card change elsewhere; this page did not
    EXPECT_EQ(page.startOvers, (std::vector<bool>{true, false, true, true, true, false}));
    EXPECT_EQ(page.record().operation, 0);
    EXPECT_EQ(page.entry().cardIndex, 25);
}

TEST(PageContract, DefaultFinishStaysWithTheProblemOrProceeds) {
    CountingPage page;
    page.enter({0, 2, 6, true});
    EXPECT_EQ(page.finish().kind, FinishStep::Kind::Proceed);
    page.refusal = "You must assign the File Name!";
    const FinishStep step = page.finish();
    EXPECT_EQ(step.kind, FinishStep::Kind::Stay);
    EXPECT_EQ(step.message, "You must assign the File Name!");
    EXPECT_FALSE(step.beep);
    EXPECT_FALSE(step.focus.has_value());
    const ControlState state = page.control(3);
    EXPECT_TRUE(state.enabled && state.visible);
}

TEST(PageContract, TheSystemPlatformMeasuresMemory) {
    const PagePlatform platform = systemPagePlatform();
    ASSERT_TRUE(platform.availableMemory);
    EXPECT_GT(platform.availableMemory(), 0u);
}

} // namespace
} // namespace doz::wizard
