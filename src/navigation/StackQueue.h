#pragma once
// A double-ended list used both as a stack and as a queue: the front is the top of the
// stack and the head of the queue.
//
//   Push     adds at the front          Enqueue  adds at the back
//   Pop      removes the front          Dequeue  removes the back
//   PeekStack reads the front           PeekQueue reads the back
// Pop, Dequeue and the peeks give a default T when the list is empty. Enumeration runs
// from front to back.

#include <algorithm>
#include <list>
#include <utility>

namespace TillerNavigation {

template <typename T>
class StackQueue {
public:
    using const_iterator = typename std::list<T>::const_iterator;

    StackQueue() = default;
    // Copies the items in order (the first item becomes the front).
    template <typename Items>
    explicit StackQueue(const Items& items) : _linkedList(std::begin(items), std::end(items)) {}

    void Push(T obj) { _linkedList.push_front(std::move(obj)); }
    void Enqueue(T obj) { _linkedList.push_back(std::move(obj)); }

    T Pop() {
        if (_linkedList.empty())
            return T{};
        T front = std::move(_linkedList.front());
        _linkedList.pop_front();
        return front;
    }
    T Dequeue() {
        if (_linkedList.empty())
            return T{};
        T back = std::move(_linkedList.back());
        _linkedList.pop_back();
        return back;
    }
    T PeekStack() const { return _linkedList.empty() ? T{} : _linkedList.front(); }
    T PeekQueue() const { return _linkedList.empty() ? T{} : _linkedList.back(); }

    bool CheckIfExists(const T& obj) const {
        return std::find(_linkedList.begin(), _linkedList.end(), obj) != _linkedList.end();
    }
    template <typename Predicate>
    bool Any(Predicate predicate) const {
        return std::any_of(_linkedList.begin(), _linkedList.end(), predicate);
    }
    int Count() const { return static_cast<int>(_linkedList.size()); }
    void Clear() { _linkedList.clear(); }

    const_iterator begin() const { return _linkedList.begin(); }
    const_iterator end() const { return _linkedList.end(); }

private:
    std::list<T> _linkedList;
};

}  // namespace TillerNavigation
