// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc on several threads writes what it writes on one: the same bytes on standard
// output and standard error, the messages among the rows where one thread puts them, the same
// exit status.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_program.h"

namespace morvane {
namespace {

// A folder of its own for a file to read, removed afterwards.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/morvane-parallel-XXXXXX";
        path_ = mkdtemp(name) != nullptr ? name : "";
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Several thousand points: many blocks of points, on every thread.
std::string MeasuredFile() {
    std::string text = "! a load swept through its resonance\n# MHZ S RI R 50\n";
    for (int i = 1; i <= 3000; ++i) {
        const double angle = i * 0.002;
        text += std::to_string(i * 0.01) + " " + std::to_string(0.9 - angle * 0.1) + " " +
                std::to_string(angle - 3) + "\n";
    }
    return text;
}

// Rows calculated and rows refused, mixed: a refused row must keep its place.
std::string Batch() {
    std::string text = "f,R1,L1,R2,C2\n";
    for (int i = 0; i < 3000; ++i) {
        if (i % 97 == 5) {
            text += "1,2\n";
        } else if (i % 101 == 7) {
            text += "0," + std::to_string(i) + ",1,20,100\n";
        } else {
            text += std::to_string(1 + i * 0.01) + "," + std::to_string(i % 50) + ",1,20,100\n";
        }
    }
    return text;
}

struct ParallelRun {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string fileText;  // written as carico.s1p in the folder the program runs in
    int status;
};

MORVANE_PRINTS_AS_NAME(ParallelRun)

class ParallelCommandTest : public testing::TestWithParam<ParallelRun> {
  protected:
    void SetUp() override {
        if (!GetParam().fileText.empty()) {
            std::ofstream(folder_.Path() + "/carico.s1p", std::ios::binary) << GetParam().fileText;
        }
    }

    testing_support::ProgramRun Run(const std::vector<std::string>& threads) const {
        std::vector<std::string> arguments = threads;
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        return testing_support::RunProgram(MORVANE_CALC_PATH, arguments, GetParam().input, {},
                                           folder_.Path());
    }

    // Both streams into one, as a terminal shows them: the messages' places among the rows.
    testing_support::ProgramRun RunTogether(const std::string& threads) const {
        std::string command = std::string(MORVANE_CALC_PATH) + " " + threads;
        for (const std::string& argument : GetParam().arguments) {
            command += " '" + argument + "'";
        }
        return testing_support::RunProgram("/bin/sh", {"-c", command + " 2>&1"}, GetParam().input,
                                           {}, folder_.Path());
    }

  private:
    Folder folder_;
};

TEST_P(ParallelCommandTest, WritesWhatOneThreadWrites) {
    const testing_support::ProgramRun one = Run({"-j", "1"});
    EXPECT_EQ(one.status, GetParam().status) << one.err;
    EXPECT_GT(one.out.size(), 100000u);
    for (const std::vector<std::string>& threads :
         std::vector<std::vector<std::string>>{{"-j", "2"}, {"-j7"}, {"-j", "16"}, {}}) {
        const testing_support::ProgramRun several = Run(threads);
        const std::string named = threads.empty() ? "every processor" : threads.back();
        EXPECT_TRUE(several.out == one.out) << named;
        EXPECT_EQ(several.err, one.err) << named;
        EXPECT_EQ(several.status, one.status) << named;
    }
}

TEST_P(ParallelCommandTest, PutsTheMessagesWhereOneThreadPutsThem) {
    const testing_support::ProgramRun one = RunTogether("-j 1");
    const testing_support::ProgramRun several = RunTogether("-j 5");
    EXPECT_TRUE(several.out == one.out);
    EXPECT_EQ(several.status, one.status);
}

const ParallelRun kRuns[] = {
    {"RatioSweepToCsv",
     {"--csv", "f=1:1000:5000:log", "R1=10", "L1=1", "R2=20", "C2=100"},
     "",
     "",
     0},
    // Zero in the middle: a message on standard error between the rows, then the rest.
    {"TableThroughZeroFrequency", {"f=-2:2:4001", "R1=1", "L1=1", "R2=1", "C2=1"}, "", "", 1},
    {"CsvThroughZeroFrequency",
     {"--csv", "f=-2:2:4001", "R1=1", "L1=1", "R2=1", "C2=1"},
     "",
     "",
     1},
    {"TouchstoneFromZeroFrequency",
     {"--touchstone", "serie", "f=0:30:3001", "R1=50", "L1=1", "R2=0", "C2=100"},
     "",
     "",
     1},
    {"BatchWithRefusedRows", {"--csv"}, Batch(), "", 1},
    {"MeasuredFileToCsv", {"--csv", "Z1=carico.s1p", "R2=0", "C2=100"}, "", MeasuredFile(), 0},
    {"MeasuredFileToTable", {"Z2=carico.s1p", "R1=5", "L1=0.1"}, "", MeasuredFile(), 0},
    {"MeasuredFileToTouchstone",
     {"--touchstone", "parallelo", "Z1=carico.s1p", "R2=0", "X2=-30"},
     "",
     MeasuredFile(),
     0},
};

INSTANTIATE_TEST_SUITE_P(Forms, ParallelCommandTest, testing::ValuesIn(kRuns),
                         testing_support::CaseName<ParallelRun>);

// Read in blocks on every processor, a batch holds what it holds for ten rows: the blocks
// under way are bounded, not the rows read ahead.
TEST(ParallelBatch, IsHeldInBoundedMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's own memory (its shadow, its quarantine of freed blocks) "
                    "is not the program's";
#endif
    const Folder folder;
    const auto writeRows = [&folder](const std::string& name, int rows) {
        std::ofstream out(folder.Path() + "/" + name, std::ios::binary);
        out << "f,R1,L1,R2,C2\n";
        for (int i = 0; i < rows; ++i) {
            out << 1 + i * 0.0001 << ",50,1,0,100\n";
        }
    };
    writeRows("piccolo.csv", 10);
    writeRows("grande.csv", 300000);
    const auto peak = [&folder](const std::string& file) {
        // exec: the shell becomes the program, whose peak is then the one measured.
        return testing_support::RunProgramForPeakMemory(
            MORVANE_PEAK_MEMORY_PATH, "/bin/sh",
            {"-c", "exec " + std::string(MORVANE_CALC_PATH) + " --csv < " + file}, {},
            folder.Path());
    };
    const auto small = peak("piccolo.csv");
    const auto large = peak("grande.csv");
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    ASSERT_GT(small.peakKilobytes, 0);
    EXPECT_LT(large.peakKilobytes, small.peakKilobytes + 4096);
}

// -j takes a number of threads, from 1 to 1024, in digits.
struct ThreadMisuse {
    const char* name;
    std::vector<std::string> arguments;
    std::string err;
};

MORVANE_PRINTS_AS_NAME(ThreadMisuse)

class ThreadMisuseTest : public testing::TestWithParam<ThreadMisuse> {};

TEST_P(ThreadMisuseTest, IsRefusedWithItsReason) {
    const testing_support::ProgramRun run =
        testing_support::RunProgram(MORVANE_CALC_PATH, GetParam().arguments, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err + "Prova «morvane-calc --help» per l'uso.\n");
    EXPECT_EQ(run.status, 2);
}

const std::string kSweep = "f=1:2:3";

const ThreadMisuse kThreadMisuses[] = {
    {"NoThreads",
     {"-j", "0", "--csv", kSweep, "R1=1", "L1=1", "R2=1", "L2=1"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «0».\n"},
    {"OneTooMany",
     {"-j", "1025", "--csv", kSweep, "R1=1", "L1=1", "R2=1", "L2=1"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «1025».\n"},
    {"FarTooMany",
     {"-j", "99999999999999999999", kSweep, "R1=1", "L1=1", "R2=1", "L2=1"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «99999999999999999999».\n"},
    {"NotANumber",
     {"-j", "tutti", "--csv"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «tutti».\n"},
    {"AFraction",
     {"-j2.5", kSweep, "R1=1", "L1=1", "R2=1", "L2=1"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «2.5».\n"},
    {"Empty",
     {"-j", "", kSweep, "R1=1", "L1=1", "R2=1", "L2=1"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «».\n"},
    {"WithTheDesign",
     {"-j", "x", "--adatta", "parallelo", "f=1", "R1=10", "L1=1", "R2=20", "L2=2"},
     "morvane-calc: -j vuole il numero dei thread, da 1 a 1024, non «x».\n"},
    {"WithoutItsNumber",
     {"--csv", "-j"},
     "morvane-calc: manca il valore di -j.\n"},
};

INSTANTIATE_TEST_SUITE_P(Misuses, ThreadMisuseTest, testing::ValuesIn(kThreadMisuses),
                         testing_support::CaseName<ThreadMisuse>);

// The limits themselves are taken.
TEST(ThreadCount, TakesOneAndTheMost) {
    for (const char* threads : {"1", "1024", "0003"}) {
        const testing_support::ProgramRun run = testing_support::RunProgram(
            MORVANE_CALC_PATH,
            {"-j", threads, "--csv", "f=1:2:600", "R1=1", "L1=1", "R2=1", "L2=1"}, "");
        EXPECT_EQ(run.status, 0) << threads << ": " << run.err;
        EXPECT_EQ(run.err, "") << threads;
    }
}

}  // namespace
}  // namespace morvane
