#pragma once
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace dbeditor {

/// A fixed-capacity table of records numbered from 1 (slot 0 is never used). Slots 1 to count() are in use;
/// the slots past the count keep what they last held (a deleted record waits there for an undelete).
template <class Record> class RecordTable {
  public:
    /// `slots` is the highest slot number; `capacity` the most records counted (the team table has
    /// slots past its capacity for the continent names).
    RecordTable(std::size_t capacity, std::size_t slots) : capacity_(capacity), slots_(slots + 1) {}
    explicit RecordTable(std::size_t capacity) : RecordTable(capacity, capacity) {}

    std::size_t capacity() const { return capacity_; }
    int count() const { return count_; }
    bool full() const { return static_cast<std::size_t>(count_) >= capacity_; }

    Record& operator[](int slot) { return slots_.at(checked(slot)); }
    const Record& operator[](int slot) const { return slots_.at(checked(slot)); }

    /// The records in use, slot 1 first.
    std::span<const Record> inUse() const { return std::span<const Record>(slots_).subspan(1, count_); }

    /// Moves the records into slots 1.. and sets the count; the caller's vector keeps its memory for the next
    /// load.
    void replaceAll(std::span<Record> records) {
        if (records.size() > capacity_) throw std::length_error("more records than the table holds");
        for (std::size_t i = 0; i < records.size(); ++i)
            slots_[i + 1] = std::move(records[i]);
        count_ = static_cast<int>(records.size());
    }
    void setCount(int count) {
        if (count < 0 || static_cast<std::size_t>(count) > capacity_)
            throw std::length_error("bad record count");
        count_ = count;
    }

  private:
    std::size_t checked(int slot) const {
        if (slot < 1 || static_cast<std::size_t>(slot) >= slots_.size())
            throw std::out_of_range("no slot " + std::to_string(slot));
        return static_cast<std::size_t>(slot);
    }

    std::size_t capacity_;
    std::vector<Record> slots_;
    int count_ = 0;
};

} // namespace dbeditor
