/*
 * Transforms a buffer in place with two tables the constructor fills: Forward first reorders the
 * data by m_reversed, then merges it in passes with m_twiddles. Forward changes nothing but the
 * caller's buffer.
 */
#include "platform/Fft.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace morvik::platform {

Fft::Fft(size_t size) : m_size(size), m_twiddles(size / 2), m_reversed(size) {
    assert(size >= 2 && (size & (size - 1)) == 0 && "Fft: size must be a power of two");
    for (size_t k = 0; k < size / 2; ++k) {
        double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        m_twiddles[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
    size_t bits = 0;
    while ((size_t{1} << bits) < size)
        ++bits;
    // Entry i is i with its low `bits` bits mirrored: for size 8, 1 (001) maps to 4 (100).
    for (size_t i = 0; i < size; ++i) {
        size_t r = 0;
        for (size_t b = 0; b < bits; ++b)
            r |= ((i >> b) & 1u) << (bits - 1 - b);
        m_reversed[i] = r;
    }
}

void Fft::Forward(std::span<std::complex<float>> data) const {
    assert(data.size() == m_size);
    // The mapping is its own inverse; without the test each pair would be swapped twice and end up
    // where it began.
    for (size_t i = 0; i < m_size; ++i)
        if (i < m_reversed[i])
            std::swap(data[i], data[m_reversed[i]]);
    // Butterflies of doubling span; the twiddle for span `len` steps through the table by N / len.
    for (size_t len = 2; len <= m_size; len <<= 1) {
        size_t half = len / 2;
        size_t stride = m_size / len;
        for (size_t start = 0; start < m_size; start += len) {
            for (size_t j = 0; j < half; ++j) {
                std::complex<float> odd = data[start + j + half] * m_twiddles[j * stride];
                // The difference goes first, because the sum overwrites the data[start + j] it
                // reads.
                data[start + j + half] = data[start + j] - odd;
                data[start + j] += odd;
            }
        }
    }
}

} // namespace morvik::platform
