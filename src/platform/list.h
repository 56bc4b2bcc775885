/*
 * Holds values in a linked list and in a string-keyed map. The list is a ring closed by a head
 * link that carries no element; next pointers own the links and prev pointers only look back.
 * Additions go through InsertBefore and removals through Unlink, which keep count_ in step with
 * the ring. An iterator shares ownership of its link, so that link outlives its removal. The map
 * leaves order to CompareStringsLess, so keys that compare equal share one entry.
 */
#pragma once
// TList: a linked list whose enumeration survives removal of the current
// element (a removed link keeps its way forward), and sees elements added
// behind it. TMap: a map ordered by CompareStrings.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

template <class T>
class TList {
  struct Link {
    T value{};
    std::shared_ptr<Link> next;
    Link* prev = nullptr;
    bool removed = false;
  };

 public:
  TList() : head_(std::make_shared<Link>()) {
    // An empty list is the head linked to itself, so inserting and unlinking need no empty case.
    head_->next = head_;
    head_->prev = head_.get();
  }
  // After Clear the head owns itself through next; without the reset it would never be freed.
  ~TList() { Clear(); head_->next.reset(); }
  // A memberwise copy would share one ring but keep its own count.
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  class iterator {
   public:
    iterator(std::shared_ptr<Link> link, const Link* end) : link_(std::move(link)), end_(end) { Skip(); }
    T& operator*() const { return link_->value; }
    T* operator->() const { return &link_->value; }
    iterator& operator++() {
      // With A, B, C and the iterator on A, removing A and then B still reaches C: A leads to B,
      // which is marked removed, and Skip moves on.
      link_ = link_->next;
      Skip();
      return *this;
    }
    bool operator==(const iterator& o) const { return link_ == o.link_; }
    bool operator!=(const iterator& o) const { return link_ != o.link_; }

   private:
    void Skip() {
      while (link_.get() != end_ && link_->removed) link_ = link_->next;
    }
    std::shared_ptr<Link> link_;
    const Link* end_;
  };

  iterator begin() const { return iterator(head_->next, head_.get()); }
  iterator end() const { return iterator(head_, head_.get()); }

  void AddLast(const T& value) { InsertBefore(head_.get(), value); }
  void AddFirst(const T& value) { InsertBefore(head_->next.get(), value); }

  // Removes the first element equal to value; an absent value does nothing.
  void Remove(const T& value) {
    for (Link* l = head_->next.get(); l != head_.get(); l = l->next.get()) {
      if (l->value == value) {
        // Leave at once: unlinking may free l, so the loop must not read its next.
        Unlink(l);
        return;
      }
    }
  }
  bool Contains(const T& value) const {
    for (const T& v : *this)
      if (v == value) return true;
    return false;
  }
  void Clear() {
    while (head_->next.get() != head_.get()) Unlink(head_->next.get());
  }
  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  // An empty list gives a default value, which looks the same as a stored default; Count or
  // IsEmpty tells them apart.
  T First() const { return count_ ? head_->next->value : T{}; }
  T Last() const { return count_ ? head_->prev->value : T{}; }
  T RemoveFirst() {
    if (!count_) return T{};
    // Copied before Unlink, which may free the link.
    T v = head_->next->value;
    Unlink(head_->next.get());
    return v;
  }
  // Walks from the front; a negative or too large index gives a default value.
  T ValueAtIndex(int index) const {
    int i = 0;
    for (const T& v : *this)
      if (i++ == index) return v;
    return T{};
  }
  std::vector<T> ToArray() const {
    std::vector<T> out;
    out.reserve(count_);
    for (const T& v : *this) out.push_back(v);
    return out;
  }

  // Stable sort by a compare method returning <0, 0 or >0.
  void Sort(const std::function<int(const T&, const T&)>& compare, bool ascending = true) {
    std::vector<T> values = ToArray();
    std::stable_sort(values.begin(), values.end(), [&](const T& a, const T& b) {
      int c = compare(a, b);
      // Descending flips the test instead of reversing the result, so equal elements keep their
      // order both ways.
      return ascending ? c < 0 : c > 0;
    });
    // The values return in new links, so an iterator from before the sort runs over the removed
    // ones to the end.
    Clear();
    for (const T& v : values) AddLast(v);
  }

 private:
  void InsertBefore(Link* where, const T& value) {
    auto link = std::make_shared<Link>();
    link->value = value;
    Link* before = where->prev;
    // Without this reference, replacing before->next could free where.
    std::shared_ptr<Link> whereRef = before->next;  // the shared owner of where
    link->next = whereRef;
    link->prev = before;
    where->prev = link.get();
    before->next = link;
    ++count_;
  }
  void Unlink(Link* l) {
    // l->prev->next is the ring's owner of l, and it is overwritten below.
    std::shared_ptr<Link> keep = l->prev->next;  // keeps l alive while relinking
    l->removed = true;
    l->next->prev = l->prev;
    l->prev->next = l->next;
    // l keeps next so an enumeration standing on it walks on.
    --count_;
  }

  std::shared_ptr<Link> head_;
  int count_ = 0;
};

struct CompareStringsLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

template <class V>
class TMap {
 public:
  void Insert(const std::string& key, const V& value) { map_[key] = value; }
  // Looks up with find, so a missing key is not added.
  V ValueForKey(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? V{} : it->second;
  }
  bool Contains(const std::string& key) const { return map_.count(key) != 0; }
  bool IsEmpty() const { return map_.empty(); }
  void Remove(const std::string& key) { map_.erase(key); }
  void Clear() { map_.clear(); }
  // A copy in map order, so the map may change while the keys are walked; Items is a live view.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : map_) keys.push_back(k);
    return keys;
  }
  const std::map<std::string, V, CompareStringsLess>& Items() const { return map_; }

 private:
  std::map<std::string, V, CompareStringsLess> map_;
};
