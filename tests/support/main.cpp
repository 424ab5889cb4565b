/*
 * Gives the test programs their entry point: it prepares Qt to run without a display, adds a
 * listener that fails a case after unexpected uncaught errors, and hands over to GoogleTest. If
 * the program asked for isolation, a second listener starts the same program again for each chosen
 * case. The parent then exits with the joint verdict and runs no case itself.
 */
#include "platform/runtime/Guard.h"
#include "support/Sandbox.h"

#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <iostream>

#include <gmock/gmock.h>

namespace {

/// The catch-all keeps a game running after an error; a test must not pass by it.
class UncaughtErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        // The expected side is a running total for the process: expectUncaughtErrors adds to it
        // and nothing resets it between cases.
        EXPECT_EQ(runtime::uncaughtErrorCount(), test::expectedUncaughtErrors())
            << "The last uncaught error: " << runtime::lastUncaughtError().toStdString();
    }
};

/// Runs each chosen case in a process of its own, and ends the program with their verdict, when more than one is
/// chosen in a program that asks for it.
class CaseIsolation : public testing::EmptyTestEventListener {
public:
    static constexpr auto ALONE = "BRIVIO_TEST_CASE_ALONE";

    void OnTestProgramStart(const testing::UnitTest& unit) override
    {
        const QStringList cases = chosen(unit);
        // A single case has no other to share state with, so this process goes on and runs it.
        if (cases.size() < 2)
            return;
        QStringList failed;
        for (const QString& name : cases) {
            if (!runAlone(name))
                failed << name;
        }
        std::cout << "[==========] " << cases.size() << " cases, each in its own process; " << failed.size()
                  << " failed" << (failed.isEmpty() ? "" : ": " + failed.join(", ").toStdString()) << std::endl;
        // _Exit runs no destructors or exit handlers and may leave buffered output unwritten, so
        // the buffers are flushed by hand.
        std::fflush(nullptr);
        // The cases have run: this process ends before running them again.
        std::_Exit(failed.isEmpty() ? 0 : 1);
    }

private:
    static QStringList chosen(const testing::UnitTest& unit)
    {
        QStringList names;
        for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
            const testing::TestSuite& cases = *unit.GetTestSuite(suite);
            for (int each = 0; each < cases.total_test_count(); ++each) {
                // GoogleTest has applied its filter before it calls OnTestProgramStart, so
                // should_run already tells which cases were chosen.
                if (cases.GetTestInfo(each)->should_run())
                    names << QString("%1.%2").arg(cases.name(), cases.GetTestInfo(each)->name());
            }
        }
        return names;
    }

    [[nodiscard]] bool runAlone(const QString& name) const
    {
        QStringList arguments = QCoreApplication::arguments();
        const QString program = arguments.takeFirst();
        arguments.removeIf([](const QString& argument) { return argument.startsWith("--gtest_filter"); });
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Tells the child's main not to add this listener, whatever filter it gets.
        environment.insert(ALONE, "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, arguments << "--gtest_filter=" + name);
        // -1 waits without a time limit. The exit code means something only after a normal exit,
        // so a child that crashed is caught by its status first.
        return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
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
    // Comes after the application is made, because runAlone takes the program and its arguments
    // from QCoreApplication.
    if (test::runsEachCaseInItsOwnProcess() && !qEnvironmentVariableIsSet(CaseIsolation::ALONE))
        testing::UnitTest::GetInstance()->listeners().Append(new CaseIsolation);
    return RUN_ALL_TESTS();
}
