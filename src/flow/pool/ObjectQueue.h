#pragma once
// A first-in first-out queue on one ring buffer: taking from the front and adding at the
// back reuse the same storage, so a queue that has reached its working size allocates
// nothing more (a std::deque frees and allocates blocks as it cycles).

#include <cstddef>
#include <utility>
#include <vector>

namespace Brisa::Game {

template <typename T>
class ObjectQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Size() const { return _count; }

    // Only on a non-empty queue.
    T& Front() { return _items[_head]; }
    const T& Front() const { return _items[_head]; }

    // Grows the storage (to twice its size) only when it is full.
    void PushBack(T value) {
        if (_count == _items.size())
            Grow();
        _items[(_head + _count) % _items.size()] = std::move(value);
        ++_count;
    }

    // Only on a non-empty queue. The slot is reset, so it holds nothing of the item.
    T PopFront() {
        T value = std::exchange(_items[_head], T());
        _head = (_head + 1) % _items.size();
        --_count;
        return value;
    }

private:
    void Grow() {
        std::vector<T> grown(_items.empty() ? 8 : _items.size() * 2);
        for (std::size_t i = 0; i < _count; ++i)
            grown[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(grown);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Brisa::Game
