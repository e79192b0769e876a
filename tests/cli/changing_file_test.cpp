// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A measured file that changes while morvane-calc works on it: the program reads it through
// once before it calculates anything, and again as it calculates. A named pipe serves a good
// file to the first reading and a broken one to the second, as a file rewritten in between
// would: the rows already calculated come first, then the message, under the program's name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

// Makes a named pipe and puts it in place under `pipe`, at once: whoever opens that name
// meets one pipe or the next, never a missing file.
bool PutNewPipe(const std::string& pipe) {
    const std::string next = pipe + ".next";
    return mkfifo(next.c_str(), 0600) == 0 && rename(next.c_str(), pipe.c_str()) == 0;
}

// Writes each text to a named pipe of its own under the same name, to one reader each: a
// reader still at the end of the one before cannot take the next text too. As soon as a
// reader has a pipe open, the next pipe takes its place. Gives up on a reader that does not
// come within half a minute.
void ServeInTurn(const std::string& pipe, const std::vector<std::string>& texts) {
    for (std::size_t turn = 0; turn < texts.size(); ++turn) {
        int descriptor = -1;
        for (auto waited = 0ms; waited < 30000ms; waited += 10ms) {
            descriptor = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0 || errno != ENXIO) {
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
        if (descriptor < 0) {
            return;
        }
        if (turn + 1 < texts.size()) {
            PutNewPipe(pipe);
        } else {
            unlink(pipe.c_str());
        }
        fcntl(descriptor, F_SETFL, 0);
        const ssize_t written = write(descriptor, texts[turn].data(), texts[turn].size());
        static_cast<void>(written);
        close(descriptor);
    }
}

class ChangingFileTest : public testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/morvane-pipe-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override {
        unlink((folder_ + "/misura.s1p").c_str());
        rmdir(folder_.c_str());
    }

    // morvane-calc on the pipe, its standard output and error in one stream, in the order
    // written.
    testing_support::ProgramRun RunOnPipe(const std::vector<std::string>& texts,
                                          const std::vector<std::string>& arguments) {
        const std::string pipe = folder_ + "/misura.s1p";
        EXPECT_TRUE(PutNewPipe(pipe));
        std::thread server(ServeInTurn, pipe, texts);
        std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" 2>&1", MORVANE_CALC_PATH};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        testing_support::ProgramRun run =
            testing_support::RunProgram("/bin/sh", shell, "", {}, folder_);
        server.join();
        return run;
    }

    std::string folder_;
};

const std::string kGoodFile = "# MHZ Z RI R 1\n1 100 50\n2.5 100 50\n";
const std::string kBrokenFile = "# MHZ Z RI R 1\n1 100 50\n2.5 cento 50\n";

TEST_F(ChangingFileTest, RowsBeforeTheMessageOfTheSecondReading) {
    const testing_support::ProgramRun run =
        RunOnPipe({kGoodFile, kBrokenFile}, {"--csv", "Z1=misura.s1p", "R2=100", "X2=-50"});
    EXPECT_EQ(run.out,
              "f,R1,L1,C1,R2,L2,C2,X1,X2,Rp,Xp,Mp,Pp,Rs,Xs,Ms,Ps,messaggio\r\n"
              "1,100.00E+00,,,100,,,500.00E-01,-50,625.00E-01,000.00E+00,625.00E-01,00.0,"
              "200.00E+00,000.00E+00,200.00E+00,00.0,\r\n"
              "morvane-calc: misura.s1p, riga 3: «cento» non è un numero.\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace morvane
