// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/voice/clsthreading.h"
#include "keypractice/logic/voice/threadregistry.h"
#include "platform/testing/scripteddialogs.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <system_error>

using namespace keypractice::voice;
using namespace std::chrono_literals;

namespace {

// A stop wait that no thread asked to stop takes to end, however loaded the machine: the worker
// waits for the end itself, so the test asserts the order of events and never a duration.
constexpr std::chrono::milliseconds UntilItEnds = 10min;
// A stop wait that leaves every thread to end by itself.
constexpr std::chrono::milliseconds NoWait = 0ms;

// A routine that runs until its thread is asked to stop, and records what happened to it. Its
// state is shared with the thread, so that a failing test cannot pull it away from under it.
class StoppableRoutine {
public:
    // started opens once the routine is running, so the test reads the other fields only after the
    // thread has begun. The atomics are written by the worker thread and read by the test thread;
    // thread lets the test check which thread ran the routine.
    struct State {
        std::latch started { 1 };
        std::atomic<bool> finished = false;
        std::atomic<bool> sawStop = false;
        std::atomic<std::thread::id> thread;
    };

    // Each call gives a new callable holding its own copy of the shared pointer, so the state
    // lives until both the test and the thread are done with it.
    clsThreading::Routine routine() const
    {
        return [state = m_state](std::stop_token stop) {
            state->thread = std::this_thread::get_id();
            state->started.count_down();
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            // condition_variable_any's stop_token overload returns once a stop is requested. With
            // a predicate that is never true, nothing else ends the wait, so sawStop can only be
            // true here.
            never.wait(lock, stop, [] { return false; });
            state->sawStop = stop.stop_requested();
            state->finished = true;
        };
    }
    // Lets the test write running->started or earlier->finished straight onto the shared state.
    State* operator->() const { return m_state.get(); }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A routine that ignores stop requests until the test lets it go (at the latest when the test
// function ends).
class StubbornRoutine {
public:
    // ended lets the test wait until the thread has left the routine after letGo. letGo is a plain
    // bool, so it is only read and written under mutex.
    struct State {
        std::latch started { 1 };
        std::latch ended { 1 };
        std::atomic<bool> finished = false;
        std::mutex mutex;
        std::condition_variable released;
        bool letGo = false;
    };

    StubbornRoutine() = default;
    StubbornRoutine(const StubbornRoutine&) = delete;
    StubbornRoutine& operator=(const StubbornRoutine&) = delete;
    // A failed QVERIFY returns from the test function early. Letting go here keeps the thread from
    // waiting on released forever once no one is left to wake it.
    ~StubbornRoutine() { letGo(); }

    clsThreading::Routine routine() const
    {
        // The stop token is ignored: the wait only watches letGo, so a stop request leaves the
        // routine blocked.
        return [state = m_state](std::stop_token) {
            state->started.count_down();
            std::unique_lock lock(state->mutex);
            state->released.wait(lock, [&] { return state->letGo; });
            state->finished = true;
            state->ended.count_down();
        };
    }
    // The flag is set under the mutex and the notification comes after the lock is dropped.
    // Setting it without the lock could fall between the waiter's check of the predicate and its
    // sleep, and the wakeup would be lost.
    void letGo()
    {
        {
            const std::scoped_lock lock(m_state->mutex);
            m_state->letGo = true;
        }
        m_state->released.notify_all();
    }
    State* operator->() const { return m_state.get(); }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace

// The child process of noThreadOutlivesTheProcess: leaves a thread running that only a stop
// request ends, and returns from main.
static int leaveEarlierThreadRunning(const QString& marker)
{
    platform::testing::ScriptedDialogs dialogs;
    clsThreading worker;
    worker.Initialize(
        [marker](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            // The marker is written only after a stop request, so the parent test reads its
            // presence as proof that this earlier thread was stopped.
            never.wait(lock, stop, [] { return false; });
            QFile file(marker);
            if (file.open(QIODevice::WriteOnly))
                file.write("stopped");
        },
        dialogs.prompts());
    // The later thread takes its place, so the worker's end stops only the later one.
    worker.Initialize([](std::stop_token) {}, dialogs.prompts());
    // Returning destroys worker, whose end stops only the later thread. The parent still expects
    // the marker, so the earlier thread must be stopped and finish as this process ends.
    return 0;
}

class TestClsThreading : public QObject {
    Q_OBJECT
private slots:
    // The routine blocks until a stop is asked, so started.wait then !finished shows that
    // Initialize returned while the routine still runs. With UntilItEnds, Class_Terminate both
    // asks the stop and waits for the thread to end, which is why finished and sawStop can be
    // checked right after it without waiting.
    void initializeReturnsWhileTheRoutineRunsApart()
    {
        platform::testing::ScriptedDialogs dialogs;
        StoppableRoutine running;
        clsThreading worker(WorkerThread::systemStarter(), UntilItEnds);

        worker.Initialize(running.routine(), dialogs.prompts());
        running->started.wait();
        QVERIFY(!running->finished);
        QVERIFY(running->thread.load() != std::this_thread::get_id());

        worker.Class_Terminate();
        QVERIFY(running->finished);
        QVERIFY(running->sawStop);
        // true with no wait at all: the last thread has already ended.
        QVERIFY(worker.waitForLastThread(0ms));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void terminateStopsOnlyTheLastThread()
    {
        platform::testing::ScriptedDialogs dialogs;
        StubbornRoutine earlier;
        StoppableRoutine last;
        clsThreading worker(WorkerThread::systemStarter(), UntilItEnds);
        worker.Initialize(earlier.routine(), dialogs.prompts());
        worker.Initialize(last.routine(), dialogs.prompts());
        last->started.wait();

        worker.Class_Terminate();
        QVERIFY(last->finished);
        // The earlier thread may not have begun when Class_Terminate returns. Waiting on started
        // first makes !finished mean it is still blocked, not that it never ran.
        earlier->started.wait();
        QVERIFY(!earlier->finished);

        earlier.letGo();
        earlier->ended.wait();
        QVERIFY(earlier->finished);
    }

    void terminateWithoutThreadDoesNothing()
    {
        clsThreading worker;
        worker.Class_Terminate();
        QVERIFY(worker.waitForLastThread(0ms));
    }

    // NoWait makes Class_Terminate give up at once, so the stubborn thread is still blocked and
    // waitForLastThread(0ms) is false. The worker is destroyed in the inner block while the thread
    // runs on. The registry is one instance for the whole process, hence at least one rather than
    // exactly one.
    void threadThatIgnoresTheStopIsLeftToEndByItself()
    {
        platform::testing::ScriptedDialogs dialogs;
        StubbornRoutine stubborn;
        {
            clsThreading worker(WorkerThread::systemStarter(), NoWait);
            worker.Initialize(stubborn.routine(), dialogs.prompts());
            stubborn->started.wait();
            worker.Class_Terminate();
            QVERIFY(!stubborn->finished);
            QVERIFY(!worker.waitForLastThread(0ms));
        }
        QVERIFY(!stubborn->finished);
        QVERIFY(ThreadRegistry::instance().runningCount() >= 1);

        stubborn.letGo();
        stubborn->ended.wait();
        QVERIFY(stubborn->finished);
    }

    void threadThatCannotStartIsReported()
    {
        platform::testing::ScriptedDialogs dialogs;
        bool ran = false;
        // A starter that throws the error std::thread raises when the system cannot make another
        // thread.
        clsThreading worker([](std::function<void(std::stop_token)>) -> std::jthread {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        });

        worker.Initialize([&ran](std::stop_token) { ran = true; }, dialogs.prompts());

        QCOMPARE(dialogs.messages.size(), 1);
        const platform::MessageRequest& message = dialogs.messages.first();
        QCOMPARE(message.text, QStringLiteral("线程创建失败！"));
        QCOMPARE(message.title, QStringLiteral("错误"));
        QCOMPARE(message.icon, platform::MessageIcon::Warning);
        QCOMPARE(message.buttons, platform::MessageButtons::Ok);
        QVERIFY(!ran);
        // Terminating after a failed start is still called, with no thread to stop.
        worker.Class_Terminate();
    }

    // Runs this same executable as a child with the flag main checks, so the ending of a whole
    // process can be observed. The marker file is the only evidence.
    void noThreadOutlivesTheProcess()
    {
        QTemporaryDir folder;
        const QString marker = folder.filePath(QStringLiteral("marker"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--leave-earlier-thread-running"), marker });
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile file(marker);
        QVERIFY2(
            file.open(QIODevice::ReadOnly), "the thread was not stopped before the process ended");
        QCOMPARE(file.readAll(), QByteArray("stopped"));
    }
};

int main(int argc, char* argv[])
{
    // Checked before QCoreApplication and QTest are set up, so the child runs nothing but
    // leaveEarlierThreadRunning. It needs exactly three arguments: program, flag and marker path.
    if (argc == 3 && qstrcmp(argv[1], "--leave-earlier-thread-running") == 0)
        return leaveEarlierThreadRunning(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestClsThreading test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clsthreading.moc"
