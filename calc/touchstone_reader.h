// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace morvane {

// One point of a measured one-port: its frequency and its impedance R + jX.
struct ImpedancePoint {
    ImpedancePoint() = default;
    // A point made elsewhere than from a file's text has no text of its own.
    ImpedancePoint(double f, double r, double x, std::string text = {}, std::size_t fileLine = 0)
        : frequency(f),
          resistance(r),
          reactance(x),
          frequencyText(std::move(text)),
          line(fileLine) {}

    double frequency = 0.0;   // MHz: the value of frequencyText
    double resistance = 0.0;  // ohm
    double reactance = 0.0;   // ohm, in double: the calculation rounds it as it rounds X1
    // The frequency as the file wrote it, in MHz by moving its decimal point (MegahertzText):
    // 75.35 GHz is "75350". Empty for a point not read from a file.
    std::string frequencyText;
    std::size_t line = 0;  // the file's line where the point begins
};

// Whether a file name is that of a Touchstone one-port file: it ends in ".s1p", or in ".ts"
// as version 2.0 names its files, in any case.
bool IsOnePortFileName(std::string_view name);

// "antenna.s1p: il file non esiste." and "antenna.s1p: il file non si può leggere.", for
// whoever opens the file.
std::string MissingFileMessage(std::string_view fileName);
std::string UnreadableFileMessage(std::string_view fileName);

// Reads a Touchstone one-port file, version 1.x or 2.0, fed in pieces of any size (a file
// read in chunks, or bytes in memory), in constant memory whatever the length of its lines
// or of the file. Each point is handed on as soon as it is complete, its frequency in MHz and
// its impedance in ohm, whatever the file's unit, parameter, format and reference.
//
// A file may name, in a comment, another reference than the one its data are given against
// ("! Port Impedance 42.3 0" after each point, as some simulators write it): the format reads
// them against its option line's R (or [Reference]), and Note() tells the user so.
//
// The first problem found stops the reading: a message in Italian naming the file and the
// line ("antenna.s1p, riga 7: la frequenza non cresce rispetto al punto precedente."). The
// points handed on before it were well formed, but the file as a whole is not: a caller that
// must write nothing for a malformed file reads it through once before using any point.
class TouchstoneReader {
  public:
    using PointVisitor = std::function<void(const ImpedancePoint& point)>;

    // The name is the one messages give, as the user gave it.
    TouchstoneReader(std::string fileName, PointVisitor visit);
    ~TouchstoneReader();
    TouchstoneReader(const TouchstoneReader&) = delete;
    TouchstoneReader& operator=(const TouchstoneReader&) = delete;

    // Reads the next bytes of the file. False once a problem is found; nothing more is read.
    bool Feed(std::string_view bytes);

    // After the last bytes: checks what only the end tells (a point left half written, the
    // count of points announced). False with a problem.
    bool Finish();

    // The message of the problem found, or empty.
    const std::string& Problem() const;

    // What the user should know of a file that reads (see above), naming the file and the
    // line; or empty.
    const std::string& Note() const;

    // The points handed on so far.
    std::size_t Points() const;

  private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace morvane
