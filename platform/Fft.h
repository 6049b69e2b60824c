#pragma once
// Fft: an in-place iterative radix-2 fast Fourier transform of a fixed power-of-two size, with its
// twiddle factors and bit-reversal table computed once. Small and plain, for the spectrum display; not
// a signal-processing library. An instance is read-only after construction, so any thread may use it.

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace morvik::platform {

class Fft {
public:
    // `size` must be a power of two, at least 2.
    explicit Fft(size_t size);

    size_t size() const { return m_size; }
    // Forward transform, unnormalised: X[k] = sum x[n] e^(-2 pi i k n / N).
    void Forward(std::span<std::complex<float>> data) const;

private:
    size_t m_size;
    std::vector<std::complex<float>> m_twiddles; // e^(-2 pi i k / N), k < N/2
    std::vector<size_t> m_reversed;
};

} // namespace morvik::platform
