#pragma once
// Small array, list and random-pick helpers offered with the toolkit.
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

// Removes the element at index by moving the last one into its place (the
// order is not kept); returns the removed value.
int ArrayRemoveInt(std::vector<int>& array, int index);
template <class T>
int ArrayRemoveObject(std::vector<T>& array, int index) {
    if (index < 0 || index >= int(array.size())) return 0;
    array[index] = std::move(array.back());
    array.pop_back();
    return 0;
}
// 0 for an empty array; otherwise removes and returns a random element.
int ArrayPopRandom(std::vector<int>& array);
// -1 for no weights; else the first index whose running sum reaches a
// random r in 1..total, or the array's length when r is above the sum.
int WeightedRandomIndex(const std::vector<int>& weights, int total);
// Same, with the drawn number given (the random pick above uses it).
int WeightedIndexFor(const std::vector<int>& weights, int r);

// Index of the last element equal to text in any letter case; -1000 if none.
int FindStringInArray(const std::vector<std::string>& array, std::string_view text);
// Index of the first element equal to value; -1 if none.
int FindIntInArray(const std::vector<int>& array, int value);

void SwapInts(int& a, int& b);
void ArrayAppendInt(std::vector<int>& array, int value);
void ArrayAppendInts(std::vector<int>& array, const std::vector<int>& other);

template <class T, class Collection>
void ListAddAll(std::list<T*>& list, const Collection& objects) {
    for (T* object : objects)
        if (object != nullptr) list.push_back(object);
}
template <class T>
T* ListFirstOrNull(const std::list<T*>& list) {
    return list.empty() ? nullptr : list.front();
}

// A base for objects that take themselves out of their one list without a
// search.
class ListType {
  public:
    using List = std::list<ListType*>;

    virtual ~ListType() = default;
    void AddLast(List& list);
    void AddFirst(List& list);
    void Remove();
    bool Linked() const { return gList != nullptr; }

  private:
    List* gList = nullptr;
    List::iterator gLink;
};

}  // namespace toolkit
