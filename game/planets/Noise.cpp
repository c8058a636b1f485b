#include "game/planets/Noise.h"

#include <algorithm>
#include <climits>

#include "engine/world/ClassStateResets.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define STARHOP_NOISE_X86 1
#endif

namespace starhop {

STARHOP_RESET_SETTING(Noise, simdEnabled);

namespace {

// The reference permutation as it is stored: 256 little-endian 32-bit integers.
constexpr std::uint8_t kSourceBytes[1024] = {
    0x97, 0x00, 0x00, 0x00, 0xa0, 0x00, 0x00, 0x00, 0x89, 0x00, 0x00, 0x00, 0x5b, 0x00, 0x00, 0x00,
    0x5a, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x83, 0x00, 0x00, 0x00, 0x0d, 0x00, 0x00, 0x00,
    0xc9, 0x00, 0x00, 0x00, 0x5f, 0x00, 0x00, 0x00, 0x60, 0x00, 0x00, 0x00, 0x35, 0x00, 0x00, 0x00,
    0xc2, 0x00, 0x00, 0x00, 0xe9, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0xe1, 0x00, 0x00, 0x00,
    0x8c, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x67, 0x00, 0x00, 0x00, 0x1e, 0x00, 0x00, 0x00,
    0x45, 0x00, 0x00, 0x00, 0x8e, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x63, 0x00, 0x00, 0x00,
    0x25, 0x00, 0x00, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00,
    0x17, 0x00, 0x00, 0x00, 0xbe, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x94, 0x00, 0x00, 0x00,
    0xf7, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00, 0xea, 0x00, 0x00, 0x00, 0x4b, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x1a, 0x00, 0x00, 0x00, 0xc5, 0x00, 0x00, 0x00, 0x3e, 0x00, 0x00, 0x00,
    0x5e, 0x00, 0x00, 0x00, 0xfc, 0x00, 0x00, 0x00, 0xdb, 0x00, 0x00, 0x00, 0xcb, 0x00, 0x00, 0x00,
    0x75, 0x00, 0x00, 0x00, 0x23, 0x00, 0x00, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00,
    0x39, 0x00, 0x00, 0x00, 0xb1, 0x00, 0x00, 0x00, 0x21, 0x00, 0x00, 0x00, 0x58, 0x00, 0x00, 0x00,
    0xed, 0x00, 0x00, 0x00, 0x95, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x57, 0x00, 0x00, 0x00,
    0xae, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x7d, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00,
    0xab, 0x00, 0x00, 0x00, 0xa8, 0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0x00, 0xaf, 0x00, 0x00, 0x00,
    0x4a, 0x00, 0x00, 0x00, 0xa5, 0x00, 0x00, 0x00, 0x47, 0x00, 0x00, 0x00, 0x86, 0x00, 0x00, 0x00,
    0x8b, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x1b, 0x00, 0x00, 0x00, 0xa6, 0x00, 0x00, 0x00,
    0x4d, 0x00, 0x00, 0x00, 0x92, 0x00, 0x00, 0x00, 0x9e, 0x00, 0x00, 0x00, 0xe7, 0x00, 0x00, 0x00,
    0x53, 0x00, 0x00, 0x00, 0x6f, 0x00, 0x00, 0x00, 0xe5, 0x00, 0x00, 0x00, 0x7a, 0x00, 0x00, 0x00,
    0x3c, 0x00, 0x00, 0x00, 0xd3, 0x00, 0x00, 0x00, 0x85, 0x00, 0x00, 0x00, 0xe6, 0x00, 0x00, 0x00,
    0xdc, 0x00, 0x00, 0x00, 0x69, 0x00, 0x00, 0x00, 0x5c, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00,
    0x37, 0x00, 0x00, 0x00, 0x2e, 0x00, 0x00, 0x00, 0xf5, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
    0xf4, 0x00, 0x00, 0x00, 0x66, 0x00, 0x00, 0x00, 0x8f, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,
    0x41, 0x00, 0x00, 0x00, 0x19, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0xa1, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0xd8, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x49, 0x00, 0x00, 0x00,
    0xd1, 0x00, 0x00, 0x00, 0x4c, 0x00, 0x00, 0x00, 0x84, 0x00, 0x00, 0x00, 0xbb, 0x00, 0x00, 0x00,
    0xd0, 0x00, 0x00, 0x00, 0x59, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0xa9, 0x00, 0x00, 0x00,
    0xc8, 0x00, 0x00, 0x00, 0xc4, 0x00, 0x00, 0x00, 0x87, 0x00, 0x00, 0x00, 0x82, 0x00, 0x00, 0x00,
    0x74, 0x00, 0x00, 0x00, 0xbc, 0x00, 0x00, 0x00, 0x9f, 0x00, 0x00, 0x00, 0x56, 0x00, 0x00, 0x00,
    0xa4, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x6d, 0x00, 0x00, 0x00, 0xc6, 0x00, 0x00, 0x00,
    0xad, 0x00, 0x00, 0x00, 0xba, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00,
    0x34, 0x00, 0x00, 0x00, 0xd9, 0x00, 0x00, 0x00, 0xe2, 0x00, 0x00, 0x00, 0xfa, 0x00, 0x00, 0x00,
    0x7c, 0x00, 0x00, 0x00, 0x7b, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xca, 0x00, 0x00, 0x00,
    0x26, 0x00, 0x00, 0x00, 0x93, 0x00, 0x00, 0x00, 0x76, 0x00, 0x00, 0x00, 0x7e, 0x00, 0x00, 0x00,
    0xff, 0x00, 0x00, 0x00, 0x52, 0x00, 0x00, 0x00, 0x55, 0x00, 0x00, 0x00, 0xd4, 0x00, 0x00, 0x00,
    0xcf, 0x00, 0x00, 0x00, 0xce, 0x00, 0x00, 0x00, 0x3b, 0x00, 0x00, 0x00, 0xe3, 0x00, 0x00, 0x00,
    0x2f, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x3a, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00,
    0xb6, 0x00, 0x00, 0x00, 0xbd, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00, 0x2a, 0x00, 0x00, 0x00,
    0xdf, 0x00, 0x00, 0x00, 0xb7, 0x00, 0x00, 0x00, 0xaa, 0x00, 0x00, 0x00, 0xd5, 0x00, 0x00, 0x00,
    0x77, 0x00, 0x00, 0x00, 0xf8, 0x00, 0x00, 0x00, 0x98, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
    0x2c, 0x00, 0x00, 0x00, 0x9a, 0x00, 0x00, 0x00, 0xa3, 0x00, 0x00, 0x00, 0x46, 0x00, 0x00, 0x00,
    0xdd, 0x00, 0x00, 0x00, 0x99, 0x00, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x9b, 0x00, 0x00, 0x00,
    0xa7, 0x00, 0x00, 0x00, 0x2b, 0x00, 0x00, 0x00, 0xac, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,
    0x81, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00, 0x27, 0x00, 0x00, 0x00, 0xfd, 0x00, 0x00, 0x00,
    0x13, 0x00, 0x00, 0x00, 0x62, 0x00, 0x00, 0x00, 0x6c, 0x00, 0x00, 0x00, 0x6e, 0x00, 0x00, 0x00,
    0x4f, 0x00, 0x00, 0x00, 0x71, 0x00, 0x00, 0x00, 0xe0, 0x00, 0x00, 0x00, 0xe8, 0x00, 0x00, 0x00,
    0xb2, 0x00, 0x00, 0x00, 0xb9, 0x00, 0x00, 0x00, 0x70, 0x00, 0x00, 0x00, 0x68, 0x00, 0x00, 0x00,
    0xda, 0x00, 0x00, 0x00, 0xf6, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00, 0x00, 0xe4, 0x00, 0x00, 0x00,
    0xfb, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0xf2, 0x00, 0x00, 0x00, 0xc1, 0x00, 0x00, 0x00,
    0xee, 0x00, 0x00, 0x00, 0xd2, 0x00, 0x00, 0x00, 0x90, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00,
    0xbf, 0x00, 0x00, 0x00, 0xb3, 0x00, 0x00, 0x00, 0xa2, 0x00, 0x00, 0x00, 0xf1, 0x00, 0x00, 0x00,
    0x51, 0x00, 0x00, 0x00, 0x33, 0x00, 0x00, 0x00, 0x91, 0x00, 0x00, 0x00, 0xeb, 0x00, 0x00, 0x00,
    0xf9, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00, 0x00, 0xef, 0x00, 0x00, 0x00, 0x6b, 0x00, 0x00, 0x00,
    0x31, 0x00, 0x00, 0x00, 0xc0, 0x00, 0x00, 0x00, 0xd6, 0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00,
    0xb5, 0x00, 0x00, 0x00, 0xc7, 0x00, 0x00, 0x00, 0x6a, 0x00, 0x00, 0x00, 0x9d, 0x00, 0x00, 0x00,
    0xb8, 0x00, 0x00, 0x00, 0x54, 0x00, 0x00, 0x00, 0xcc, 0x00, 0x00, 0x00, 0xb0, 0x00, 0x00, 0x00,
    0x73, 0x00, 0x00, 0x00, 0x79, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x2d, 0x00, 0x00, 0x00,
    0x7f, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0xfe, 0x00, 0x00, 0x00,
    0x8a, 0x00, 0x00, 0x00, 0xec, 0x00, 0x00, 0x00, 0xcd, 0x00, 0x00, 0x00, 0x5d, 0x00, 0x00, 0x00,
    0xde, 0x00, 0x00, 0x00, 0x72, 0x00, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 0x1d, 0x00, 0x00, 0x00,
    0x18, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0xf3, 0x00, 0x00, 0x00, 0x8d, 0x00, 0x00, 0x00,
    0x80, 0x00, 0x00, 0x00, 0xc3, 0x00, 0x00, 0x00, 0x4e, 0x00, 0x00, 0x00, 0x42, 0x00, 0x00, 0x00,
    0xd7, 0x00, 0x00, 0x00, 0x3d, 0x00, 0x00, 0x00, 0x9c, 0x00, 0x00, 0x00, 0xb4, 0x00, 0x00, 0x00,
};

std::array<int, 256> DecodeSource() {
    std::array<int, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* b = kSourceBytes + 4 * i;
        const std::uint32_t value = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
        table[i] = static_cast<int>(value);
    }
    return table;
}

// Integer sums wrap, as the vector path's do, even for cells far outside the table.
int WrappingSum(int a, int b, int c) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) +
                            static_cast<std::uint32_t>(c));
}

// The row length of pair_: one more than 256, for the corners one cell beyond.
constexpr int kPairStride = 257;

}  // namespace

const std::array<int, 256> Noise::Source = DecodeSource();

Noise::Noise(int seed) {
    Randomize(seed);
    BuildVectorTables();
}

std::vector<std::uint8_t>& Noise::UnpackLittleUint32(int value, std::vector<std::uint8_t>& buffer) {
    if (buffer.size() <= 3) buffer.resize(4);
    buffer[0] = static_cast<std::uint8_t>(value & 255);
    buffer[1] = static_cast<std::uint8_t>((value >> 8) & 255);
    buffer[2] = static_cast<std::uint8_t>((value >> 16) & 255);
    buffer[3] = static_cast<std::uint8_t>((value >> 24) & 255);
    return buffer;
}

void Noise::Randomize(int seed) {
    if (seed != 0) {
        std::vector<std::uint8_t> bytes(4);
        UnpackLittleUint32(seed, bytes);
        for (int i = 0; i < 256; ++i) {
            _random[i] = Source[i] ^ bytes[0];
            _random[i] ^= bytes[1];
            _random[i] ^= bytes[2];
            _random[i] ^= bytes[3];
            _random[i + 256] = _random[i];
        }
    } else {
        for (int i = 0; i < 256; ++i) _random[i + 256] = _random[i] = Source[i];
    }
}

void Noise::BuildVectorTables() {
    if (!Avx2Supported()) return;
    // The top 16 bits of a small whole number as a double; the other 48 are 0 for 0 and ±1.
    // (__builtin_bit_cast: the browser toolchain's library has no std::bit_cast.)
    auto top = [](int v) { return __builtin_bit_cast(std::uint64_t, static_cast<double>(v)) >> 48; };
    gradient_.resize(512);
    for (int n = 0; n < 512; ++n) {
        const int(&g)[3] = Grad3[_random[n] % 12];
        gradient_[n] = top(g[0]) << 48 | top(g[1]) << 32 | top(g[2]) << 16;
    }
    pair_.resize(kPairStride * kPairStride);
    for (int j = 0; j <= 256; ++j)
        for (int k = 0; k <= 256; ++k) pair_[j * kPairStride + k] = static_cast<std::uint8_t>(_random[j + _random[k]]);
}

int Noise::FastFloor(double x) {
    // Outside the int range (and for NaN) truncation gives INT_MIN, exactly
    // as the processor's conversion in the vector path does.
    const int truncated = (x > -2147483649.0 && x < 2147483648.0) ? static_cast<int>(x) : INT_MIN;
    return x < 0 ? static_cast<int>(static_cast<std::uint32_t>(truncated) - 1u) : truncated;
}

double Noise::Dot(const int (&g)[3], double x, double y, double z) {
    return g[0] * x + g[1] * y + g[2] * z;
}

float Noise::Evaluate(engine::Vector3 point) const {
    const int* P = _random.data();
    const double x = point.x, y = point.y, z = point.z;

    const double s = (x + y + z) * F3;
    const int i = FastFloor(x + s);
    const int j = FastFloor(y + s);
    const int k = FastFloor(z + s);

    const double t = static_cast<double>(WrappingSum(i, j, k)) * G3;
    const double x0 = x - (i - t);
    const double y0 = y - (j - t);
    const double z0 = z - (k - t);

    int i1, j1, k1, i2, j2, k2;
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 1; k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 0; k2 = 1;
        } else {
            i1 = 0; j1 = 0; k1 = 1; i2 = 1; j2 = 0; k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0; j1 = 0; k1 = 1; i2 = 0; j2 = 1; k2 = 1;
        } else if (x0 < z0) {
            i1 = 0; j1 = 1; k1 = 0; i2 = 0; j2 = 1; k2 = 1;
        } else {
            i1 = 0; j1 = 1; k1 = 0; i2 = 1; j2 = 1; k2 = 0;
        }
    }

    const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const double x2 = x0 - i2 + F3, y2 = y0 - j2 + F3, z2 = z0 - k2 + F3;
    const double x3 = x0 - 0.5, y3 = y0 - 0.5, z3 = z0 - 0.5;

    const int ii = i & 255, jj = j & 255, kk = k & 255;

    double n0 = 0, n1 = 0, n2 = 0, n3 = 0;
    const double t0 = 0.6 - x0 * x0 - y0 * y0 - z0 * z0;
    if (t0 > 0) {
        const int gi0 = P[ii + P[jj + P[kk]]] % 12;
        n0 = (t0 * t0) * (t0 * t0) * Dot(Grad3[gi0], x0, y0, z0);
    }
    const double t1 = 0.6 - x1 * x1 - y1 * y1 - z1 * z1;
    if (t1 > 0) {
        const int gi1 = P[ii + i1 + P[jj + j1 + P[kk + k1]]] % 12;
        n1 = (t1 * t1) * (t1 * t1) * Dot(Grad3[gi1], x1, y1, z1);
    }
    const double t2 = 0.6 - x2 * x2 - y2 * y2 - z2 * z2;
    if (t2 > 0) {
        const int gi2 = P[ii + i2 + P[jj + j2 + P[kk + k2]]] % 12;
        n2 = (t2 * t2) * (t2 * t2) * Dot(Grad3[gi2], x2, y2, z2);
    }
    const double t3 = 0.6 - x3 * x3 - y3 * y3 - z3 * z3;
    if (t3 > 0) {
        const int gi3 = P[ii + 1 + P[jj + 1 + P[kk + 1]]] % 12;
        n3 = (t3 * t3) * (t3 * t3) * Dot(Grad3[gi3], x3, y3, z3);
    }
    return static_cast<float>(n0 + n1 + n2 + n3) * 32.0f;
}

void Noise::Evaluate(const engine::Vector3* points, float scale, engine::Vector3 offset, float* values,
                     std::size_t count) const {
    std::size_t k = 0;
#ifdef STARHOP_NOISE_X86
    if (simdEnabled && Avx2Supported()) {
        k = count - count % 4;
        EvaluateAvx2(points, scale, offset, values, k);
    }
#endif
    for (; k < count; ++k) values[k] = Evaluate(points[k] * scale + offset);
}

#ifdef STARHOP_NOISE_X86

bool Noise::Avx2Supported() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

namespace {

// The low 32 bits of each 64-bit lane: turns a double comparison mask into an int mask.
__attribute__((target("avx2"))) inline __m128i Narrow(__m256d mask) {
    const __m256 bits = _mm256_castpd_ps(mask);
    const __m128 lo = _mm256_castps256_ps128(bits);
    const __m128 hi = _mm256_extractf128_ps(bits, 1);
    return _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)));
}

__attribute__((target("avx2"))) inline __m128i FastFloor4(__m256d x) {
    const __m128i truncated = _mm256_cvttpd_epi32(x);
    const __m256d negative = _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ);
    return _mm_add_epi32(truncated, Narrow(negative));
}

// The doubles of a gradient entry (see gradient_): x is the top 16 bits as
// they stand, y and z are shifted up to them, and the bits below are cleared.
__attribute__((target("avx2"))) inline void Gradients(__m256i packed, __m256d& gx, __m256d& gy, __m256d& gz) {
    const __m256d top = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0xffff000000000000ull)));
    gx = _mm256_and_pd(_mm256_castsi256_pd(packed), top);
    gy = _mm256_and_pd(_mm256_castsi256_pd(_mm256_slli_epi64(packed, 16)), top);
    gz = _mm256_castsi256_pd(_mm256_slli_epi64(packed, 32));
}

// The corner offsets of each simplex, indexed by the bits x0 >= y0 (1),
// y0 >= z0 (2) and x0 >= z0 (4), by the same rules as the masks of the
// corner pass. The two orders that no three numbers have (bits 3 and 4) can
// arise only from NaN, where every corner contributes 0 whatever the offsets.
struct SimplexOffsets {
    int i1, j1, k1, i2, j2, k2;
};
constexpr SimplexOffsets Offsets(int bits) {
    const bool xy = bits & 1, yz = bits & 2, xz = bits & 4;
    return {xy && (yz || xz), !xy && yz, !(yz || (xy && xz)), xy || (yz && xz), !(xy && !yz), !(yz && (xy || xz))};
}

// A value per simplex, for four lanes at a time (see Lookup).
struct alignas(32) SimplexTable {
    int value[8];
};
template <class F>
constexpr SimplexTable MakeSimplexTable(F f) {
    SimplexTable table{};
    for (int bits = 0; bits < 8; ++bits) table.value[bits] = f(Offsets(bits));
    return table;
}
// How far corners 1 and 2 lie from corner 0 in the x table coordinate, and in the index of pair_.
constexpr SimplexTable kCorner1 = MakeSimplexTable([](SimplexOffsets o) { return o.i1; });
constexpr SimplexTable kPair1 = MakeSimplexTable([](SimplexOffsets o) { return o.j1 * kPairStride + o.k1; });
constexpr SimplexTable kCorner2 = MakeSimplexTable([](SimplexOffsets o) { return o.i2; });
constexpr SimplexTable kPair2 = MakeSimplexTable([](SimplexOffsets o) { return o.j2 * kPairStride + o.k2; });

// table.value[bits] in four lanes: one permute instead of a load per lane.
__attribute__((target("avx2"))) inline __m128i Lookup(const SimplexTable& table, __m128i bits) {
    const __m256i entries = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.value));
    return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(entries, _mm256_castsi128_si256(bits)));
}

// The scale and offset of a batch, laid out as four packed points are.
struct PackedTransform {
    __m128 scale, offsetA, offsetB, offsetC;
};

// Four points stored x y z x | y z x y | z x y z, each scaled and offset in
// single precision as p * scale + offset is, then as x, y and z lanes of doubles.
__attribute__((target("avx2"))) inline void LoadPoints(const engine::Vector3* points, const PackedTransform& f,
                                                       __m256d& x, __m256d& y, __m256d& z) {
    static_assert(sizeof(engine::Vector3) == 3 * sizeof(float));
    const float* p = &points[0].x;
    const __m256d a = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p), f.scale), f.offsetA));
    const __m256d b = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p + 4), f.scale), f.offsetB));
    const __m256d c = _mm256_cvtps_pd(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(p + 8), f.scale), f.offsetC));
    x = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b0100), c, 0b0010), 0b01101100);
    y = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b1001), c, 0b0100), 0b10110001);
    z = _mm256_permute4x64_pd(_mm256_blend_pd(_mm256_blend_pd(a, b, 0b0010), c, 0b1001), 0b11000110);
}

// A double lane holding the whole number n as its bit pattern, for masking.
__attribute__((target("avx2"))) inline __m256d Bit(long long n) {
    return _mm256_castsi256_pd(_mm256_set1_epi64x(n));
}

// One corner: (t·t)·(t·t)·dot where t > 0, else +0, in the scalar path's order.
__attribute__((target("avx2"))) inline __m256d Corner(__m256d x, __m256d y, __m256d z, __m256i gradient) {
    __m256d gx, gy, gz;
    Gradients(gradient, gx, gy, gz);
    const __m256d t = _mm256_sub_pd(
        _mm256_sub_pd(_mm256_sub_pd(_mm256_set1_pd(0.6), _mm256_mul_pd(x, x)), _mm256_mul_pd(y, y)),
        _mm256_mul_pd(z, z));
    const __m256d dot =
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(gx, x), _mm256_mul_pd(gy, y)), _mm256_mul_pd(gz, z));
    const __m256d tt = _mm256_mul_pd(t, t);
    const __m256d n = _mm256_mul_pd(_mm256_mul_pd(tt, tt), dot);
    return _mm256_and_pd(_mm256_cmp_pd(t, _mm256_setzero_pd(), _CMP_GT_OQ), n);
}

__attribute__((target("avx2"))) inline void Store(unsigned* to, __m128i v) {
    _mm_store_si128(reinterpret_cast<__m128i*>(to), v);
}

// The gradient entries of one corner of four points: H[corner[m] + Q[pair[m]]].
// Plain loads, not gathers: gathers were much slower on the processors measured.
__attribute__((target("avx2"))) inline __m256i FetchGradients(const std::uint64_t* H, const std::uint8_t* Q,
                                                             const unsigned* corner, const unsigned* pair) {
    return _mm256_setr_epi64x(static_cast<long long>(H[corner[0] + Q[pair[0]]]),
                              static_cast<long long>(H[corner[1] + Q[pair[1]]]),
                              static_cast<long long>(H[corner[2] + Q[pair[2]]]),
                              static_cast<long long>(H[corner[3] + Q[pair[3]]]));
}

}  // namespace

// Two passes over up to 64 points, four at a time. The cell pass finds each
// point's cell, offsets and simplex, and the table indices of its corners;
// the corner pass fetches the gradients and sums the corners. Apart, each
// pass is a run of independent steps that the processor overlaps; in one
// loop every point would wait on its own chain of look-ups.
__attribute__((target("avx2"))) void Noise::EvaluateAvx2(const engine::Vector3* points, float scale,
                                                         engine::Vector3 offset, float* values,
                                                         std::size_t count) const {
    const PackedTransform transform{_mm_set1_ps(scale), _mm_setr_ps(offset.x, offset.y, offset.z, offset.x),
                                    _mm_setr_ps(offset.y, offset.z, offset.x, offset.y),
                                    _mm_setr_ps(offset.z, offset.x, offset.y, offset.z)};
    constexpr std::size_t kChunk = 64;
    alignas(32) double X0[kChunk], Y0[kChunk], Z0[kChunk];
    // The table indices of corners 0, 1 and 2 (see FetchGradients). Corner 3
    // lies at (1, 1, 1) from corner 0, so its indices are corner 0's plus 1
    // and plus 257 + 1: the corner pass adds those to the table addresses.
    alignas(16) unsigned corner[3][kChunk], pair[3][kChunk];
    const std::uint8_t* Q = pair_.data();
    const std::uint64_t* H = gradient_.data();

    for (std::size_t start = 0; start < count; start += kChunk) {
        const std::size_t n = std::min(kChunk, count - start);

        for (std::size_t g = 0; g < n; g += 4) {
            __m256d x, y, z;
            LoadPoints(points + start + g, transform, x, y, z);

            const __m256d s = _mm256_mul_pd(_mm256_add_pd(_mm256_add_pd(x, y), z), _mm256_set1_pd(F3));
            const __m128i i = FastFloor4(_mm256_add_pd(x, s));
            const __m128i j = FastFloor4(_mm256_add_pd(y, s));
            const __m128i k = FastFloor4(_mm256_add_pd(z, s));
            const __m256d t =
                _mm256_mul_pd(_mm256_cvtepi32_pd(_mm_add_epi32(_mm_add_epi32(i, j), k)), _mm256_set1_pd(G3));
            const __m256d x0 = _mm256_sub_pd(x, _mm256_sub_pd(_mm256_cvtepi32_pd(i), t));
            const __m256d y0 = _mm256_sub_pd(y, _mm256_sub_pd(_mm256_cvtepi32_pd(j), t));
            const __m256d z0 = _mm256_sub_pd(z, _mm256_sub_pd(_mm256_cvtepi32_pd(k), t));
            _mm256_store_pd(X0 + g, x0);
            _mm256_store_pd(Y0 + g, y0);
            _mm256_store_pd(Z0 + g, z0);

            // The simplex of each point as bits: x0 >= y0 (1), y0 >= z0 (2), x0 >= z0 (4).
            const __m128i bits = Narrow(_mm256_or_pd(
                _mm256_or_pd(_mm256_and_pd(_mm256_cmp_pd(x0, y0, _CMP_GE_OQ), Bit(1)),
                             _mm256_and_pd(_mm256_cmp_pd(y0, z0, _CMP_GE_OQ), Bit(2))),
                _mm256_and_pd(_mm256_cmp_pd(x0, z0, _CMP_GE_OQ), Bit(4))));
            const __m128i byte = _mm_set1_epi32(255);
            const __m128i ii = _mm_and_si128(i, byte), jj = _mm_and_si128(j, byte), kk = _mm_and_si128(k, byte);
            const __m128i q = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(jj, 8), jj), kk);  // jj * 257 + kk
            Store(corner[0] + g, ii);
            Store(pair[0] + g, q);
            Store(corner[1] + g, _mm_add_epi32(ii, Lookup(kCorner1, bits)));
            Store(pair[1] + g, _mm_add_epi32(q, Lookup(kPair1, bits)));
            Store(corner[2] + g, _mm_add_epi32(ii, Lookup(kCorner2, bits)));
            Store(pair[2] + g, _mm_add_epi32(q, Lookup(kPair2, bits)));
        }

        for (std::size_t g = 0; g < n; g += 4) {
            const __m256d x0 = _mm256_load_pd(X0 + g), y0 = _mm256_load_pd(Y0 + g), z0 = _mm256_load_pd(Z0 + g);
            // The simplex table as masks: xy = x0 >= y0, yz = y0 >= z0, xz = x0 >= z0.
            const __m256d xy = _mm256_cmp_pd(x0, y0, _CMP_GE_OQ);
            const __m256d yz = _mm256_cmp_pd(y0, z0, _CMP_GE_OQ);
            const __m256d xz = _mm256_cmp_pd(x0, z0, _CMP_GE_OQ);
            const __m256d one = _mm256_set1_pd(1.0);
            const __m256d i1 = _mm256_and_pd(_mm256_and_pd(xy, _mm256_or_pd(yz, xz)), one);
            const __m256d j1 = _mm256_and_pd(_mm256_andnot_pd(xy, yz), one);
            const __m256d k1 = _mm256_andnot_pd(_mm256_or_pd(yz, _mm256_and_pd(xy, xz)), one);
            const __m256d i2 = _mm256_and_pd(_mm256_or_pd(xy, _mm256_and_pd(yz, xz)), one);
            const __m256d j2 = _mm256_andnot_pd(_mm256_andnot_pd(yz, xy), one);
            const __m256d k2 = _mm256_andnot_pd(_mm256_and_pd(yz, _mm256_or_pd(xy, xz)), one);

            const __m256d g3 = _mm256_set1_pd(G3), f3 = _mm256_set1_pd(F3), half = _mm256_set1_pd(0.5);
            const __m256d n0 = Corner(x0, y0, z0, FetchGradients(H, Q, corner[0] + g, pair[0] + g));
            const __m256d n1 = Corner(_mm256_add_pd(_mm256_sub_pd(x0, i1), g3), _mm256_add_pd(_mm256_sub_pd(y0, j1), g3),
                                      _mm256_add_pd(_mm256_sub_pd(z0, k1), g3),
                                      FetchGradients(H, Q, corner[1] + g, pair[1] + g));
            const __m256d n2 = Corner(_mm256_add_pd(_mm256_sub_pd(x0, i2), f3), _mm256_add_pd(_mm256_sub_pd(y0, j2), f3),
                                      _mm256_add_pd(_mm256_sub_pd(z0, k2), f3),
                                      FetchGradients(H, Q, corner[2] + g, pair[2] + g));
            const __m256d n3 = Corner(_mm256_sub_pd(x0, half), _mm256_sub_pd(y0, half), _mm256_sub_pd(z0, half),
                                      FetchGradients(H + 1, Q + kPairStride + 1, corner[0] + g, pair[0] + g));
            const __m256d sum = _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(n0, n1), n2), n3);
            _mm_storeu_ps(values + start + g, _mm_mul_ps(_mm256_cvtpd_ps(sum), _mm_set1_ps(32.0f)));
        }
    }
}

#else

bool Noise::Avx2Supported() {
    return false;
}

#endif

}  // namespace starhop
