// A record line cut into its fields as they are asked for: by the game lists' filters and by the
// scan.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "catalogue/data_file.h"

namespace arvok {

// The fields of a record, cut from its name on as far as they are asked for, so that a record is
// left as soon as a field rules it out; they are asked for in rising order. A field past the last
// ";" is empty, as RecordField has it. The line is looked at eight bytes at a time, each word
// once: the ";" it holds are marked all at once, and the fields before the one asked for are
// passed over by counting them.
class RecordCut {
public:
    RecordCut(std::string_view line, std::string_view name)
        : line_(line), start_(name.size() + 1), word_(start_), number_(kName), field_(name) {
        load();
    }
    // Field "number", not before the field asked for last.
    std::string_view field(int number) {
        if (number != number_) {
            const size_t begin = std::min(pass(number - number_ - 1), line_.size());
            const size_t end = nextSemicolon();
            field_ = line_.substr(begin, end - begin);
            start_ = end + 1;
            number_ = number;
        }
        return field_;
    }

private:
    static constexpr size_t kWord = sizeof(uint64_t);
    static constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

    // Passes over "fields" fields from start_ on; where the field after them begins.
    size_t pass(int fields) {
        if (fields == 0)
            return start_;
        for (int here = Count(semicolons_); here < fields; here = Count(semicolons_)) {
            fields -= here;
            semicolons_ = 0;
            if (!nextWord())
                return line_.size();
        }
        for (; fields > 1; --fields)
            take();
        return take() + 1;
    }
    // Where the next ";" stands, or the line's end when it holds no more.
    size_t nextSemicolon() {
        while (semicolons_ == 0)
            if (!nextWord())
                return line_.size();
        return take();
    }
    // The place of the first ";" of the word not yet taken, which is taken.
    size_t take() {
        const size_t at = word_ + static_cast<size_t>(__builtin_ctzll(semicolons_)) / 8;
        semicolons_ &= semicolons_ - 1;
        return at;
    }
    // The number of ";" marked.
    static int Count(uint64_t marks) {
        return static_cast<int>(((marks >> 7) * 0x0101010101010101ull) >> 56);
    }
    bool nextWord() {
        if (word_ + kWord >= line_.size())
            return false;
        word_ += kWord;
        load();
        return true;
    }
    // Marks the ";" among the (up to) eight bytes from word_ on, each by the top bit of its byte,
    // the first byte lowest.
    void load() {
        uint64_t word = 0;
        const size_t left = line_.size() - word_;
        if (left >= kWord)
            std::memcpy(&word, line_.data() + word_, kWord);
        else
            std::memcpy(&word, line_.data() + word_, left);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap64(word);
#endif
        // A byte is ";" where it is zero once the ";" are taken out; exact for every byte.
        const uint64_t x = word ^ 0x3B3B3B3B3B3B3B3Bull;
        semicolons_ = ~(((x & kLow7) + kLow7) | x | kLow7);
    }

    std::string_view line_;
    size_t start_;        // where the field after field number_ begins
    size_t word_;         // where the word looked at begins
    uint64_t semicolons_; // the ";" of that word not yet taken
    int number_;          // the field asked for last, which field_ holds
    std::string_view field_;
};

} // namespace arvok
