#include "core/key_value_file.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "platform/stream.hpp"
#include "support/log.hpp"

namespace core {

namespace {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The value text of the key's last line as written, or nothing. Carriage
// returns are dropped anywhere in a line, so CR LF and LF files read alike.
std::optional<std::string> FindLastValue(std::string_view path, const std::string& key) {
    std::string refusal;
    auto stream = platform::OpenInput(path, platform::kReadLimitSettings, &refusal);
    if (!stream) {
        if (!refusal.empty()) support::LogFailure(refusal);
        support::LogMessage("Could not open file: " + std::string(path) + ": " + key);
        return std::nullopt;
    }
    std::optional<std::string> value;
    while (!stream->Eof()) {
        std::string line = stream->ReadLine();
        std::erase(line, '\r');
        if (line.size() < key.size() || LowerAscii(std::string_view(line).substr(0, key.size())) != key)
            continue;
        value = line.size() > key.size() + 1 ? line.substr(key.size() + 1) : std::string();
    }
    return value;
}

std::optional<std::string> ReadValue(std::string_view path, std::string_view key) {
    const std::string lower_key = LowerAscii(key);
    support::LogMessage("Load variable: " + lower_key);
    std::optional<std::string> value = FindLastValue(path, lower_key);
    if (!value) support::LogMessage("Could not load variable: " + lower_key);
    return value;
}

// The power of ten of a decimal number's first significant digit ("0.05"
// gives -2, "1.5e3" gives 3): what tells a number too large for a float
// from one too small, whether the exponent or the zeros say so.
long DecimalOrder(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t at = e + 1;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
        for (; at < number.size() && exponent < 1000000; ++at) exponent = exponent * 10 + (number[at] - '0');
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return std::numeric_limits<long>::min() / 2;
    const long order = first < point ? long(point - first) - 1 : -long(first - point);
    return order + exponent;
}

}  // namespace

float ParseLeadingFloat(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || (text[start] >= '\t' && text[start] <= '\r')))
        ++start;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    // Only a decimal number counts: "inf", "nan" and hexadecimal read as 0.
    if (start >= text.size() || !((text[start] >= '0' && text[start] <= '9') || text[start] == '.'))
        return 0.0f;
    float value = 0.0f;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) return 0.0f;
    if (result.ec == std::errc::result_out_of_range) {
        // As the C library does: too large gives infinity, too small zero.
        const std::string_view number(text.data() + start,
                                      static_cast<std::size_t>(result.ptr - text.data()) - start);
        value = DecimalOrder(number) >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

float LoadFloatVariable(std::string_view path, std::string_view key, float min, float max) {
    const std::optional<std::string> text = ReadValue(path, key);
    float value = text ? ParseLeadingFloat(LowerAscii(*text)) : 0.0f;
    if (!(value >= min)) value = min;
    if (!(value <= max)) value = max;
    return value;
}

std::string LoadStringVariable(std::string_view path, std::string_view key) {
    return LowerAscii(ReadValue(path, key).value_or(""));
}

std::string LoadStringVariableKeepCase(std::string_view path, std::string_view key) {
    return ReadValue(path, key).value_or("");
}

}  // namespace core
