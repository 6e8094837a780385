#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace bake {

/// The numbers of a list such as "1, 2 -3.5". Throws on anything else.
std::vector<double> Numbers(std::string_view text);
/// A number as SVG and the animation keys write it: short, and without an exponent.
std::string Decimal(double value);

/// A rectangle as SVG has it: y down, from the top left.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box Parse(std::string_view viewBox);
    std::string Text() const;
};

/// An affine transform.
struct Matrix : cairo_matrix_t {
    Matrix() : cairo_matrix_t{1, 0, 0, 1, 0, 0} {}

    /// Each of these acts before what the matrix already does, like the next item of an SVG transform list.
    Matrix& Translate(double x, double y);
    Matrix& Scale(double x, double y);
    Matrix& Rotate(double degrees);
    Matrix& Transform(std::string_view svgTransformList);

    std::string Text() const;
};

}  // namespace bake
