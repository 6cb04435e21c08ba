#pragma once

// Reads a fuzzer's bytes as the values a harness needs, and zeros once they are used up.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_used >= m_size; }

    std::uint8_t Byte() { return m_used < m_size ? m_data[m_used++] : 0; }

    // A value from 0 to count - 1.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : Byte() % count; }

    // Any bit pattern: every NaN, the infinities, subnormals.
    template <class T> T Raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // Up to limit bytes, as many as the next byte says.
    std::string Text(std::size_t limit) {
        std::string text;
        for (std::size_t length = Below(limit + 1); length > 0 && !Empty(); --length)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_used = 0;
};
