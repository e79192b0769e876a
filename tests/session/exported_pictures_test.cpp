// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the chart window's saved pictures say beyond the view itself, and where its save
// dialogs open.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/form_fixture.h"
#include "case_name.h"
#include "chart/chart_forms.h"
#include "session/chart_session.h"
#include "session/follow_calcola.h"
#include "session/save_folder.h"

namespace morvane {
namespace {

using testing_support::FollowCalcola;

using Lines = std::vector<std::string>;

// Builds the reading from memory. With R 1 the normalised Z values of the Touchstone text are
// plain ohms, so the middle point is 50 + j10 ohm at 7.1 MHz. The path has a folder, while the
// captions expected below name only antenna.s1p.
MeasuredLoadReading Antenna() {
    const std::string text =
        "# MHz Z RI R 1\n"
        "6.5 30 -40\n"
        "7.1 50 10\n"
        "7.5 20 5\n";
    // Lives outside the callback so that each call resumes where the last one stopped. Both it and
    // the text are captured by reference, so the callback may run only while this function does.
    std::size_t offset = 0;
    return ReadMeasuredLoad(
        Impedance::Z1, "/misure/antenna.s1p",
        [&text, &offset](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            // Copies at most what is left. Once offset equals the text's size this gives 0, and
            // offset can't pass the size, which would make copy throw.
            const std::size_t n = text.copy(buffer, capacity, offset);
            offset += n;
            return n;
        });
}

// The lines a caption ends with, beyond those of the table's caption (the values given and the
// range), which every view's caption begins with.
Lines OwnLines(const ChartSession& session, ChartTab tab) {
    // Drops as many lines as the table's caption has, without comparing them, so the tab's caption
    // must be at least that long.
    const Lines all = session.Caption(tab);
    const Lines common = session.Caption(ChartTab::Table);
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(common.size()), all.end());
}

struct CaptionCase {
    const char* name;
    bool measured;                      // the antenna as Z1, the coils at 7 MHz beside it
    // Counted from 0, while the captions count from 1: index 0 is "Soluzione 1".
    std::optional<std::size_t> chosen;  // a solution chosen
    // Left empty, the design stays at the calculation's own 1 MHz, or, with the file open, at its
    // point nearest to 7 MHz.
    std::string designFrequency;        // typed in "f" of Adattamento and applied, or none
    Lines smith;                        // beyond the table's caption and Z0
    Lines matching;
};

MORVANE_PRINTS_AS_NAME(CaptionCase)

const CaptionCase kCaptions[] = {
    {"NoSolutionChosen", false, std::nullopt, "", {}, {"Progetto a f = 1.0000 MHz"}},
    {"TheFormsDesign",
     false,
     0,
     "",
     {"Percorso di adattamento: Soluzione 1: rete a L, passa-basso, progettata a f = 1.0000 MHz"},
     {"Progetto a f = 1.0000 MHz", "Soluzione 1: rete a L, passa-basso"}},
    {"TheSecondSolution",
     false,
     1,
     "",
     {"Percorso di adattamento: Soluzione 2: rete a L, passa-alto, progettata a f = 1.0000 MHz"},
     {"Progetto a f = 1.0000 MHz", "Soluzione 2: rete a L, passa-alto"}},
    {"AtAFrequencyTyped",
     false,
     0,
     "2.5",
     {"Percorso di adattamento: Soluzione 1: rete a L, passa-basso, progettata a f = 2.5000 MHz"},
     {"Progetto a f = 2.5000 MHz", "Soluzione 1: rete a L, passa-basso"}},
    {"AtThePointOfTheFile",
     true,
     0,
     "",
     {"Percorso di adattamento: Soluzione 1: rete a L, passa-alto, progettata a f = 7.1000 MHz",
      "Misura: antenna.s1p come Z1, punto 2 di 3, a 7.1000 MHz: il più vicino a f = 7.0000 MHz "
      "del calcolo."},
     {"Progetto a f = 7.1000 MHz", "Soluzione 1: rete a L, passa-alto"}},
    {"BetweenTwoPointsOfTheFile",
     true,
     0,
     "7.3",
     {"Percorso di adattamento: Soluzione 1: rete a L, passa-basso, progettata a f = 7.3000 MHz",
      "Misura: antenna.s1p come Z1, a 7.3000 MHz, tra i punti 2 e 3 di 3: R e X interpolati in "
      "linea retta tra i due."},
     {"Progetto a f = 7.3000 MHz", "Soluzione 1: rete a L, passa-basso"}},
};

class CaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, NameTheSolutionAndItsDesignPoint) {
    const CaptionCase& row = GetParam();
    ChartSession session;
    FormState form = testing_support::TwoCoils(".");
    if (row.measured) {
        // 7 MHz is deliberately none of the file's frequencies: 7.1 is 0.1 away, 6.5 and 7.5 are
        // 0.5 away, so a design left at the calculated f would show in the caption.
        testing_support::Type(form, {{EntryBox::Text5, "7"}});
        FollowCalcola(session, testing_support::Calculated(form));
        ASSERT_FALSE(session.OpenMeasured(Antenna()));
    } else {
        FollowCalcola(session, form);
    }
    // Starts from the boxes in force and replaces the frequency alone, so that every other box
    // keeps its value.
    MatchingBoxes boxes = session.AppliedMatching();
    boxes.frequency = row.designFrequency;
    // A result that tests false means the boxes were taken. The test stops here otherwise, since
    // the captions would describe another design.
    ASSERT_FALSE(session.ApplyMatching(boxes));
    // Chosen after the design is applied, because an index means something only within one design:
    // index 0 is a high-pass network at 7.1 MHz and a low-pass one at 7.3 MHz.
    session.ChooseSolution(row.chosen);
    // Z0, then the path's lines.
    Lines smith = OwnLines(session, ChartTab::Smith);
    // Guards front() and erase() below, which are undefined on an empty vector.
    ASSERT_FALSE(smith.empty());
    EXPECT_EQ(smith.front(), "Z0 = 50 \u03A9");
    smith.erase(smith.begin());
    EXPECT_EQ(smith, row.smith);
    // Compared whole, as this caption has no Z0 line. The design frequency is there even when no
    // solution is chosen.
    EXPECT_EQ(OwnLines(session, ChartTab::Matching), row.matching);
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, testing::ValuesIn(kCaptions),
                         testing_support::CaseName<CaptionCase>);

TEST(MatchingCaption, NoDesignNoLines) {
    ChartSession session;
    // Before a Calcola the caption is wholly empty, without even the lines shared with the table;
    // after one, only the tab's own lines are expected to be missing.
    EXPECT_EQ(session.Caption(ChartTab::Matching), Lines{});
    FollowCalcola(session, testing_support::TwoCoils("."));
    MatchingBoxes boxes = session.AppliedMatching();
    boxes.sourceResistance = "-1";
    session.EditMatching(boxes);
    // Makes sure that the resistance of -1 really left a note instead of a design; otherwise the
    // empty caption would prove nothing.
    ASSERT_TRUE(session.Matching().note.has_value());
    EXPECT_EQ(OwnLines(session, ChartTab::Matching), Lines{});
}

// ---- The picture of "Adattamento" ----

TEST(MatchingPicture, TheChosenSolutionsSchematicAndValues) {
    ChartSession session;
    FollowCalcola(session, testing_support::TwoCoils(","));
    const MatchingPicture before = session.MatchingPictureOf();
    // The header stands above the picture both before and after the choice; only the parts and the
    // lines below change.
    EXPECT_EQ(before.above, session.Matching().header);
    EXPECT_TRUE(before.parts.empty());
    EXPECT_EQ(before.below,
              Lines{"Scegli una soluzione nell'elenco per vederne lo schema e il percorso sulla "
                    "carta di Smith."});
    session.ChooseSolution(0);
    const MatchingPicture chosen = session.MatchingPictureOf();
    EXPECT_EQ(chosen.above, session.Matching().header);
    ASSERT_EQ(chosen.parts.size(), 4U);  // the source, two elements, the load
    EXPECT_EQ(chosen.parts.front().kind, SchematicPart::Kind::Source);
    EXPECT_EQ(chosen.parts.back().value, "Zp");
    ASSERT_FALSE(chosen.below.empty());
    // Only the opening words are compared here and for the band, so the figures that follow are
    // not pinned by this test.
    EXPECT_EQ(chosen.below.front().substr(0, 5), "E12: ");
    // The band, then the shape.
    ASSERT_GE(chosen.below.size(), 2U);
    EXPECT_EQ(chosen.below[chosen.below.size() - 2].substr(0, 16), "ROS fino a 2 da ");
    EXPECT_EQ(chosen.below.back(), session.Matching().solutions[0].lines.back());
}

TEST(MatchingPicture, TheMeasuredPointFirst) {
    ChartSession session;
    FormState form = testing_support::TwoCoils(".");
    testing_support::Type(form, {{EntryBox::Text5, "7"}});
    FollowCalcola(session, testing_support::Calculated(form));
    ASSERT_FALSE(session.OpenMeasured(Antenna()));
    // No boxes are applied and no solution is chosen, so the line about the measured point comes
    // from opening the file alone.
    const MatchingPicture picture = session.MatchingPictureOf();
    ASSERT_FALSE(picture.above.empty());
    EXPECT_EQ(picture.above.front(),
              "Misura: antenna.s1p come Z1, punto 2 di 3, a 7.1000 MHz: il più vicino a f = "
              "7.0000 MHz del calcolo.");
}

TEST(MatchingPicture, ANoteInPlaceOfTheDesign) {
    // This session has never followed a Calcola, so the note is all the picture holds.
    const ChartSession session;
    const MatchingPicture picture = session.MatchingPictureOf();
    EXPECT_EQ(picture.above,
              Lines{"Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane."});
    EXPECT_TRUE(picture.parts.empty());
    EXPECT_TRUE(picture.below.empty());
}

// ---- Where the save dialogs open ----

struct FolderCase {
    const char* name;
    const char* path;
    // Empty for a bare file name, which stands for the working folder.
    const char* folder;
};

MORVANE_PRINTS_AS_NAME(FolderCase)

const FolderCase kFolders[] = {
    {"AFileInAFolder", "/home/ham/misure/dipolo.s1p", "/home/ham/misure"},
    {"AFileAtTheRoot", "/dipolo.s1p", "/"},
    {"ABareNameIsTheWorkingFolder", "dipolo.s1p", ""},
    {"ARelativePath", "misure/dipolo.s1p", "misure"},
};

class FolderOfTest : public testing::TestWithParam<FolderCase> {};

// A relative path stays relative, and a file at the root keeps the slash: dropping it would give
// the empty text that a bare name gives.
TEST_P(FolderOfTest, TheFolderOfAPath) {
    EXPECT_EQ(FolderOf(GetParam().path), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, FolderOfTest, testing::ValuesIn(kFolders),
                         testing_support::CaseName<FolderCase>);

TEST(SaveFolder, BesideTheFileThenWhereLastSaved) {
    SaveFolder folder;
    EXPECT_EQ(folder.Folder(), "");
    folder.Saved("/tmp/grafico.png");
    EXPECT_EQ(folder.Folder(), "/tmp");
    // The latest event wins, whichever kind it is: opening a file replaces the folder of an
    // earlier save, and the next save replaces the folder of the file.
    folder.Opened("/home/ham/misure/dipolo.s1p");
    EXPECT_EQ(folder.Folder(), "/home/ham/misure");
    folder.Saved("/home/ham/risultati/dati.csv");
    EXPECT_EQ(folder.Folder(), "/home/ham/risultati");
}

}  // namespace
}  // namespace morvane
