/*
 * Turns the number lists, view boxes and transform lists of SVG text into values, and writes
 * values back rounded to four decimals. Matrix::Transform cuts a list into items and hands each to
 * Apply, which composes it in front of what the matrix already holds. Bad numbers and unknown
 * transform names end in an exception.
 */
#include "bake/art/Geometry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/Files.h"

namespace bake {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

void Prepend(Matrix& matrix, const cairo_matrix_t& first) {
    // cairo applies the first operand before the second, and lets the result be one of its
    // operands.
    cairo_matrix_multiply(&matrix, &first, &matrix);
}

void Apply(Matrix& matrix, const std::string& name, const std::vector<double>& n) {
    if (name == "translate") {
        matrix.Translate(n.at(0), n.size() > 1 ? n[1] : 0);
    } else if (name == "scale") {
        // With one number, back() is that same number, so "scale(2)" scales both axes by 2.
        matrix.Scale(n.at(0), n.back());
    } else if (name == "rotate" && n.size() == 3) {
        matrix.Translate(n[1], n[2]).Rotate(n[0]).Translate(-n[1], -n[2]);
    } else if (name == "rotate") {
        matrix.Rotate(n.at(0));
    } else if (name == "matrix") {
        Prepend(matrix, {n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), n.at(5)});
    } else if (name == "skewX") {
        Prepend(matrix, {1, 0, std::tan(n.at(0) * DEGREE), 1, 0, 0});
    } else if (name == "skewY") {
        Prepend(matrix, {1, std::tan(n.at(0) * DEGREE), 0, 1, 0, 0});
    } else {
        throw std::runtime_error("unknown transform '" + name + "'");
    }
}

}  // namespace

std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Split(text, ", \t\r\n")) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // strtod stops at the first character it cannot use, so "12px" and the packed pair "1-2"
        // are refused.
        if (*end != '\0') throw std::runtime_error("'" + word + "' is not a number");
    }
    return numbers;
}

std::string Decimal(double value) {
    constexpr double PRECISION = 1e4;
    std::array<char, 64> digits{};
    const double rounded = std::round(value * PRECISION) / PRECISION + 0.0;  // Adding zero turns -0 into 0.
    // Without a precision, to_chars writes the fewest digits that give the value back: 1.23456
    // comes out as 1.2346, and 2.00004 as 2.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

Box Box::Parse(std::string_view viewBox) {
    const auto n = Numbers(viewBox);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw std::runtime_error("a viewBox is 'x y width height'");
    return {n[0], n[1], n[2], n[3]};
}

std::string Box::Text() const {
    return Decimal(x) + " " + Decimal(y) + " " + Decimal(width) + " " + Decimal(height);
}

Matrix& Matrix::Translate(double x, double y) {
    cairo_matrix_translate(this, x, y);
    return *this;
}

Matrix& Matrix::Scale(double x, double y) {
    cairo_matrix_scale(this, x, y);
    return *this;
}

Matrix& Matrix::Rotate(double degrees) {
    cairo_matrix_rotate(this, degrees * DEGREE);
    return *this;
}

Matrix& Matrix::Transform(std::string_view list) {
    // Items compose from left to right, so the last acts on a point first: "translate(10 0)
    // rotate(90)" takes (1, 0) to (0, 1) and then to (10, 1).
    for (size_t close = 0; (close = list.find(')')) != std::string_view::npos; list.remove_prefix(close + 1)) {
        const size_t open = list.find('(');
        Apply(*this, Split(list.substr(0, open), ", \t\r\n").at(0), Numbers(list.substr(open + 1, close - open - 1)));
    }
    return *this;
}

std::string Matrix::Text() const {
    std::string text = "matrix(";
    for (const double term : {xx, yx, xy, yy, x0, y0}) text += Decimal(term) + " ";
    text.back() = ')';
    return text;
}

}  // namespace bake
