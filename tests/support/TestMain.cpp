/*
 * Runs every test offscreen against one Application. A listener resets the shared state before
 * each test and closes any windows still open after it. The first reset runs before the
 * Application is constructed.
 */
#include "app/Application.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {
class FreshStatePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testenv::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testenv::closeWindows(); }
};
} // namespace

int main(int argc, char** argv)
{
    // Tests never need a display or a sound device.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    testenv::reset();
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    return RUN_ALL_TESTS();
}
