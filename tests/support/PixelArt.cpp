/*
 * Draws into one RGBA image held in memory, four bytes a pixel, row after row. The shapes work out
 * which pixels they cover and pass them to Put, directly or through FillRect, and Put drops those
 * outside the picture. A pixel is replaced rather than blended, so later shapes win, alpha
 * included.
 */
#include "tests/support/PixelArt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace morvik::test {

namespace {

// Rows of three dots, top row first, the high bit on the left.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},
    {0b010, 0b110, 0b010, 0b010, 0b111},
    {0b111, 0b001, 0b111, 0b100, 0b111},
    {0b111, 0b001, 0b111, 0b001, 0b111},
    {0b101, 0b101, 0b111, 0b001, 0b001},
    {0b111, 0b100, 0b111, 0b001, 0b111},
    {0b111, 0b100, 0b111, 0b101, 0b111},
    {0b111, 0b001, 0b010, 0b010, 0b010},
    {0b111, 0b101, 0b111, 0b101, 0b111},
    {0b111, 0b101, 0b111, 0b001, 0b111},
}};

// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
// For a (0, 0), b (4, 0) and p (0, 3) it is 12. The differences are widened to 64 bits before they
// are multiplied, so the products do not overflow int.
int64_t Cross(int ax, int ay, int bx, int by, int px, int py) {
    return int64_t{bx - ax} * (py - ay) - int64_t{by - ay} * (px - ax);
}

} // namespace

PixelArt::PixelArt(int width, int height) {
    m_image.width = width;
    m_image.height = height;
    m_image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

void PixelArt::Put(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height)
        return;
    uint8_t* p =
        &m_image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)) *
                      4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void PixelArt::FillRect(int x, int y, int width, int height, Rgba colour) {
    for (int row = std::max(0, y); row < std::min(m_image.height, y + height); ++row)
        for (int column = std::max(0, x); column < std::min(m_image.width, x + width); ++column)
            Put(column, row, colour);
}

void PixelArt::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba colour) {
    const int left = std::min({x0, x1, x2}), right = std::max({x0, x1, x2});
    const int top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const int64_t a = Cross(x0, y0, x1, y1, x, y), b = Cross(x1, y1, x2, y2, x, y),
                          c = Cross(x2, y2, x0, y0, x, y);
            // Both signs are accepted, so the corners may be given in either order round the
            // triangle; zeros count, so the edges are filled too.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                Put(x, y, colour);
        }
}

void PixelArt::FillEllipse(int centreX, int centreY, int radiusX, int radiusY, Rgba colour) {
    if (radiusX <= 0 || radiusY <= 0)
        return;
    // The ellipse equation is multiplied out to avoid division. With radii 3 and 2, the offset (2,
    // 1) gives 25 against 36 and is in; (3, 1) gives 45 and is out.
    const int64_t rx2 = int64_t{radiusX} * radiusX, ry2 = int64_t{radiusY} * radiusY;
    for (int dy = -radiusY; dy <= radiusY; ++dy)
        for (int dx = -radiusX; dx <= radiusX; ++dx)
            if (int64_t{dx} * dx * ry2 + int64_t{dy} * dy * rx2 <= rx2 * ry2)
                Put(centreX + dx, centreY + dy, colour);
}

void PixelArt::DrawLine(int x0, int y0, int x1, int y1, int thickness, Rgba colour) {
    // One step per pixel of the longer axis leaves no gaps. Equal end points give zero steps,
    // hence a single dot and the checks below that avoid dividing by zero.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
        const int y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
        FillRect(x - thickness / 2, y - thickness / 2, thickness, thickness, colour);
    }
}

int PixelArt::NumberWidth(int number, int scale) {
    const int digits = static_cast<int>(std::to_string(std::abs(number)).size());
    // Each digit takes four dots, the fourth a gap that the last digit does not need: 42 at scale
    // 2 is 2 * 4 * 2 - 2 = 14. A minus sign is neither counted here nor drawn.
    return digits * 4 * scale - scale;
}

void PixelArt::DrawNumber(int x, int y, int scale, int number, Rgba colour) {
    for (char digit : std::to_string(std::abs(number))) {
        const auto& rows = kDigits[static_cast<size_t>(digit - '0')];
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (rows[static_cast<size_t>(row)] & (0b100 >> column))
                    FillRect(x + column * scale, y + row * scale, scale, scale, colour);
        x += 4 * scale;
    }
}

void PixelArt::FillNoise(uint32_t seed) {
    std::mt19937 random(seed);
    // Every fourth byte is alpha; the others take one random draw each, so the same seed and size
    // give the same picture.
    for (size_t i = 0; i < m_image.rgba.size(); ++i)
        m_image.rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(random());
}

std::vector<uint8_t> PixelArt::Png() const {
    auto png = platform::EncodePng(m_image);
    return png ? std::move(png).value() : std::vector<uint8_t>{};
}

} // namespace morvik::test
