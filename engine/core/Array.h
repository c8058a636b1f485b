#pragma once
// A vector whose operator[] is checked: scene data that is too short throws
// std::out_of_range instead of reading past the end.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

template <class T>
class Array : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T& operator[](long index) { return this->at(Checked(index)); }
    const T& operator[](long index) const { return this->at(Checked(index)); }
    int Length() const { return static_cast<int>(this->size()); }

private:
    std::size_t Checked(long index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= this->size())
            throw std::out_of_range("index " + std::to_string(index) + " outside an array of " +
                                    std::to_string(this->size()));
        return static_cast<std::size_t>(index);
    }
};

}  // namespace engine
