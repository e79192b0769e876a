#include "arith/entry.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace morvane {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsPermittedNonDigit(char c) {
    return c == '.' || c == 'e' || c == 'E' || c == '-';
}

// Where the leading number of a text ends, and how large it is when it does not fit a double.
struct LeadingNumber {
    std::size_t length = 0;
    bool hasDigits = false;
    // Decimal exponent of the first significant digit, to tell overflow from underflow;
    // only meaningful when the mantissa has a non-zero digit.
    bool hasNonZeroDigit = false;
    long long magnitudeExponent = 0;
};

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// Saturates so that absurdly long exponents cannot overflow the counter.
long long ExponentValue(std::string_view digits, bool negative) {
    constexpr long long kLimit = 1'000'000'000LL;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > kLimit) {
            value = kLimit;
            break;
        }
    }
    return negative ? -value : value;
}

LeadingNumber ScanLeadingNumber(std::string_view text) {
    LeadingNumber number;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        ++pos;
    }
    const std::size_t integerDigits = CountDigits(text, pos);
    const std::size_t integerStart = pos;
    pos += integerDigits;
    std::size_t fractionDigits = 0;
    std::size_t fractionStart = pos;
    if (pos < text.size() && text[pos] == '.') {
        fractionStart = pos + 1;
        fractionDigits = CountDigits(text, fractionStart);
        pos = fractionStart + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0) {
        return number;
    }
    number.hasDigits = true;

    // Position of the first non-zero digit, counted in powers of ten.
    long long firstSignificant = 0;
    for (std::size_t i = 0; i < integerDigits && !number.hasNonZeroDigit; ++i) {
        if (text[integerStart + i] != '0') {
            number.hasNonZeroDigit = true;
            firstSignificant = static_cast<long long>(integerDigits - i) - 1;
        }
    }
    for (std::size_t i = 0; i < fractionDigits && !number.hasNonZeroDigit; ++i) {
        if (text[fractionStart + i] != '0') {
            number.hasNonZeroDigit = true;
            firstSignificant = -static_cast<long long>(i) - 1;
        }
    }

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsStart = pos + 1;
        const bool negative = digitsStart < text.size() && text[digitsStart] == '-';
        if (negative) {
            ++digitsStart;
        }
        const std::size_t exponentDigits = CountDigits(text, digitsStart);
        if (exponentDigits > 0) {
            exponent = ExponentValue(text.substr(digitsStart, exponentDigits), negative);
            pos = digitsStart + exponentDigits;
        }
    }
    number.length = pos;
    number.magnitudeExponent = firstSignificant + exponent;
    return number;
}

}  // namespace

EntryVerdict CheckEntry(std::string_view text) {
    if (text.empty()) {
        return EntryVerdict::Empty;
    }
    for (char c : text) {
        if (!IsDigit(c) && !IsPermittedNonDigit(c)) {
            return EntryVerdict::BadCharacters;
        }
    }
    return EntryVerdict::Accepted;
}

double ReadNumber(std::string_view text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    if (!number.hasDigits) {
        return 0.0;
    }
    const char* first = text.data();
    const char* last = first + number.length;
    const bool negative = text.front() == '-';
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; a user expects what IEEE rounding gives.
        const bool overflow = number.hasNonZeroDigit && number.magnitudeExponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    (void)end;
    return value;
}

}  // namespace morvane
