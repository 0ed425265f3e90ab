#include "corvane/dos/dos_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>

#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

using ::testing::_;
using ::testing::Return;

class MockRunner : public CommandRunner {
 public:
  MOCK_METHOD(int32_t, Run, (const std::string&, const RunOptions&), (override));
  MOCK_METHOD(DosProcess*, RunAsync, (const std::string&, const RunOptions&), (override));
  MOCK_METHOD(DosProcess*, Find, (const std::string&), (override));
  MOCK_METHOD(void, Signal, (DosProcess*, uint32_t), (override));
  MOCK_METHOD(int32_t, Wait, (DosProcess*), (override));
};

TEST(DosLibrary, CommandsWithoutARunner) {
  DosLibrary dos(nullptr);
  EXPECT_EQ(dos.SystemCommand("echo", {}), -1);
  EXPECT_EQ(dos.SystemCommandAsync("echo", {}), nullptr);
  EXPECT_EQ(dos.FindProcess("x"), nullptr);
  dos.Signal(nullptr, SIGBREAKF_CTRL_C);
  EXPECT_EQ(dos.WaitProcess(nullptr), -1);
}

TEST(DosLibrary, CommandsGoToTheRunner) {
  MockRunner runner;
  DosLibrary dos(&runner);
  auto* process = reinterpret_cast<DosProcess*>(&runner);
  EXPECT_CALL(runner, Run("make all", _)).WillOnce(Return(5));
  EXPECT_CALL(runner, RunAsync("make", _)).WillOnce(Return(process));
  EXPECT_CALL(runner, Find("build")).WillOnce(Return(process));
  EXPECT_CALL(runner, Signal(process, SIGBREAKF_CTRL_C));
  EXPECT_CALL(runner, Wait(process)).WillOnce(Return(20));
  EXPECT_EQ(dos.SystemCommand("make all", {}), 5);
  EXPECT_EQ(dos.SystemCommandAsync("make", {}), process);
  EXPECT_EQ(dos.FindProcess("build"), process);
  dos.Signal(process, SIGBREAKF_CTRL_C);
  EXPECT_EQ(dos.WaitProcess(process), 20);
}

TEST(DosLibrary, ExceptionsStayInside) {
  MockRunner runner;
  DosLibrary dos(&runner);
  EXPECT_CALL(runner, Run(_, _)).WillOnce([](const std::string&, const RunOptions&) -> int32_t {
    throw std::bad_alloc();
  });
  EXPECT_EQ(dos.SystemCommand("x", {}), -1);
  EXPECT_EQ(dos.IoErr(), ERROR_NO_FREE_STORE);
  EXPECT_EQ(dos.Fault(dos.IoErr()), "not enough memory available");
}

TEST(DosLibrary, FileRoundTrip) {
  TempDir dir;
  DosLibrary dos(nullptr);
  const std::string name = dir.Amiga("notes.txt");
  DosFile* file = dos.Open(name, MODE_NEWFILE);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(dos.FPuts(file, "one\ntwo\n"));
  EXPECT_TRUE(dos.Close(file));
  file = dos.Open(name, MODE_OLDFILE);
  char line[16];
  ASSERT_NE(dos.FGets(file, line, sizeof line), nullptr);
  EXPECT_STREQ(line, "one\n");
  EXPECT_TRUE(dos.Close(file));
  ExamineData data;
  ASSERT_TRUE(dos.ExamineObject(name, data));
  EXPECT_EQ(data.ed_FileSize, 8);
  EXPECT_TRUE(dos.DeleteFile(name));
}

}  // namespace
}  // namespace corvane::dos
