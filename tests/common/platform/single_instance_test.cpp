/*
 * Checks SingleInstanceLock, which lets only one process at a time hold the lock for a given
 * program name. Other processes come from fork: stateInOtherProcess gets a fresh lock's state back
 * through the child's exit code, and one test keeps a holder child in step through two pipes. The
 * fixture points XDG_RUNTIME_DIR and TMPDIR at private temporary folders, so every lock path is
 * built from them. The tests cover the file name in the runtime folder, the fallback into the
 * temporary folder with the user id, release when the holder ends, and programs started by the
 * holder not keeping the lock.
 */
#include "process_helpers.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include "common/platform/detached_spawn.h"
#include "common/platform/single_instance.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace doz::platform::test {
namespace {

using namespace doz::test;

using State = SingleInstanceLock::State;

// The state a fresh lock of `name` gets in another process.
State stateInOtherProcess(const char* name) {
    // The child builds a lock and exits at once with its state as the exit code; _exit skips the
    // exit-time cleanup of the copied test process.
    const pid_t child = ::fork();
    if (child == 0) {
        const SingleInstanceLock lock(name);
        ::_exit(static_cast<int>(lock.state()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The round trip needs each State value to fit in an exit status of 0 to 255.
    return static_cast<State>(WEXITSTATUS(status));
}

// An instance also holds a lock in the temporary folder, so each test gets its own temporary
// folder too: tests running side by side, or a program of the suite running on the machine,
// must not hold the lock a test expects to take.
class SingleInstance : public ::testing::Test {
protected:
    // The folders are declared before the ScopedEnv members, so they exist before the variables
    // point at them and are destroyed after those are restored.
    TempFolder runtime_;
    TempFolder temporary_;
    ScopedEnv env_{"XDG_RUNTIME_DIR", runtime_.path().string()};
    ScopedEnv tmpdir_{"TMPDIR", temporary_.path().string()};
};

TEST_F(SingleInstance, ASecondProcessSeesTheFirstUntilItEnds) {
    {
        // The lock is taken in this process while the children below try the same name and another
        // one.
        const SingleInstanceLock first("Revorur");
        ASSERT_EQ(first.state(), State::Acquired);
        EXPECT_EQ(stateInOtherProcess("Revorur"), State::AlreadyRunning);
        // Another program of the suite has its own lock.
        EXPECT_EQ(stateInOtherProcess("Ruzidavidez"), State::Acquired);
    }
    // Leaving the scope destroyed the lock, so the name is free again.
    EXPECT_EQ(stateInOtherProcess("Revorur"), State::Acquired);
}

TEST_F(SingleInstance, AHolderInAnotherProcessBlocksUntilItExits) {
    // ready carries the holder's lock state to the parent; release lets the holder finish once the
    // parent closes its write end.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        ::alarm(60); // a broken test must not leave a process behind
        const SingleInstanceLock lock("Revorur");
        const char state = static_cast<char>(lock.state());
        [[maybe_unused]] ssize_t done = ::write(ready[1], &state, 1);
        char ignored;
        // Blocks until the parent closes release; the child closed its own write end above, so
        // that close gives end-of-file here.
        done = ::read(release[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char holderState = -1;
    // Waiting for this byte makes sure the child holds the lock before the parent tries to take
    // it.
    ASSERT_EQ(::read(ready[0], &holderState, 1), 1);
    ASSERT_EQ(static_cast<State>(holderState), State::Acquired);

    // A lock in this process is refused while the other process holds the name.
    EXPECT_EQ(SingleInstanceLock("Revorur").state(), State::AlreadyRunning);
    ::close(release[1]);
    ::waitpid(holder, nullptr, 0);
    // After waitpid the holder has exited, and the name can be locked again.
    EXPECT_EQ(SingleInstanceLock("Revorur").state(), State::Acquired);
    ::close(ready[0]);
}

TEST_F(SingleInstance, ProgramsStartedByTheHolderDoNotInheritTheLock) {
    const std::filesystem::path pidFile = runtime_.path() / "child.pid";
    // The script writes its own process id to the file named by its argument, then becomes sleep,
    // so the same process outlives the lock.
    writeScript(runtime_.path() / "lingerer", "echo $$ > \"$1\"\nexec sleep 60\n");
    std::optional<std::string> childPid;
    {
        const SingleInstanceLock lock("Revorur");
        ASSERT_EQ(lock.state(), State::Acquired);
        ASSERT_TRUE(spawnDetached(runtime_.path() / "lingerer", {pidFile.string()}));
        // Waiting for the pid file shows the child started while the lock was still held.
        childPid = awaitFile(pidFile);
        ASSERT_TRUE(childPid);
    }
    // The spawned child still runs here, yet the name is free, so it did not keep the lock.
    EXPECT_EQ(stateInOtherProcess("Revorur"), State::Acquired);
    ::kill(std::stoi(*childPid), SIGKILL);
}

TEST_F(SingleInstance, LockFilePlaces) {
    // With a runtime folder, the lock is dozazar-NAME.lock inside it; a slash in the name becomes
    // an underscore, keeping the name one file.
    EXPECT_EQ(SingleInstanceLock::lockFile("Revorur"), runtime_.path() / "dozazar-Revorur.lock");
    EXPECT_EQ(SingleInstanceLock::lockFile("a/b").filename(), "dozazar-a_b.lock");
    {
        // With XDG_RUNTIME_DIR empty, the lock goes into the temporary folder, and the user id
        // joins its file name.
        ScopedEnv noRuntime("XDG_RUNTIME_DIR", "");
        ScopedEnv temporary("TMPDIR", runtime_.path().string());
        EXPECT_EQ(SingleInstanceLock::lockFile("Revorur"),
                  runtime_.path() / ("dozazar-" + std::to_string(::getuid()) + "-Revorur.lock"));
    }
}

TEST_F(SingleInstance, AMissingRuntimeFolderFallsBackToTheTemporaryFolder) {
    const TempFolder temporary;
    ScopedEnv tmpdir("TMPDIR", temporary.path().string());
    // A runtime folder that does not exist counts as absent: the lock falls back, and the folder
    // is not created.
    ScopedEnv missing("XDG_RUNTIME_DIR", (runtime_.path() / "no-such-folder").string());
    const std::filesystem::path fallback =
        temporary.path() / ("dozazar-" + std::to_string(::getuid()) + "-Revorur.lock");
    EXPECT_EQ(SingleInstanceLock::lockFile("Revorur"), fallback);
    {
        const SingleInstanceLock first("Revorur");
        EXPECT_EQ(first.state(), State::Acquired);
        EXPECT_TRUE(std::filesystem::exists(fallback));
        EXPECT_FALSE(std::filesystem::exists(runtime_.path() / "no-such-folder"));
        EXPECT_EQ(stateInOtherProcess("Revorur"), State::AlreadyRunning)
            << "the fallback still keeps one instance";

        // The toolkit creates a missing runtime folder as it starts; later instances find it.
        std::filesystem::create_directory(runtime_.path() / "no-such-folder");
        // Even after the runtime folder appears, a new process is still kept out by the instance
        // holding the fallback lock.
        EXPECT_EQ(stateInOtherProcess("Revorur"), State::AlreadyRunning);
    }
    // Once the holder is gone, the name is free again.
    EXPECT_EQ(stateInOtherProcess("Revorur"), State::Acquired);
    std::filesystem::remove_all(runtime_.path() / "no-such-folder");

    // A relative runtime path is also ignored and gives the same fallback path.
    ScopedEnv relative("XDG_RUNTIME_DIR", "run/user");
    EXPECT_EQ(SingleInstanceLock::lockFile("Revorur"), fallback);
}

TEST_F(SingleInstance, AnInstanceWithTheRuntimeFolderKeepsOutOneWithout) {
    const TempFolder temporary;
    ScopedEnv tmpdir("TMPDIR", temporary.path().string());
    const SingleInstanceLock first("Revorur");
    ASSERT_EQ(first.state(), State::Acquired);
    ScopedEnv missing("XDG_RUNTIME_DIR", (runtime_.path() / "gone").string());
    // The child's runtime folder is missing, yet it still sees the instance that locked while that
    // folder was set.
    EXPECT_EQ(stateInOtherProcess("Revorur"), State::AlreadyRunning);
}

} // namespace
} // namespace doz::platform::test
