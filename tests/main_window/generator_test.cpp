// The generator's exact values: a table of draws and inputs with the sets they must give.
#include "tests/support/fixture.h"

namespace {

using testing_support::PickoryTest;

constexpr float kJustBelowOne = 1.0f - 1.0f / 16777216.0f;

class GeneratorTest : public PickoryTest {};

TEST_F(GeneratorTest, EveryDrawGivesTheDesignedSet) {
    struct Case {
        float draw;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, "1 - 6 - 2 - 17 - 13 - 14 - 2"},
        {kJustBelowOne, "25 - 30 - 22 - 57 - 38 - 53 - 26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        SetUp();
        drawAlways(c.draw);
        event([&] { form1().Command1_Click(); });
        EXPECT_EQ(numbers(), c.expected);
        TearDown();
    }
}

TEST_F(GeneratorTest, TwoGenerationsTakeSixteenDrawsAndTheFirstOfEachShowsNowhere) {
    // The first draw of each generation is 0.9: were it used, some box would change.
    auto taken = drawAlways(0.0f, {0.9f, 0, 0, 0, 0, 0, 0, 0, 0.9f});
    event([&] { form1().Command1_Click(); });
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    event([&] { form1().Command1_Click(); });
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    EXPECT_EQ(*taken, 16);
}

}  // namespace
