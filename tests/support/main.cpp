#include "platform/runtime/Guard.h"
#include "support/Sandbox.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

/// The catch-all keeps a game running after an error; a test must not pass by it.
class UncaughtErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_EQ(runtime::uncaughtErrorCount(), test::expectedUncaughtErrors())
            << "The last uncaught error: " << runtime::lastUncaughtError().toStdString();
    }
};

} // namespace

int main(int argc, char** argv)
{
    test::useHeadlessPlatform();
    qputenv("TZ", "UTC");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UncaughtErrorCheck);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
