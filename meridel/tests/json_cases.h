// A small reader of the JSON fixtures of the rating tests: objects, arrays, numbers, texts,
// true, false and null.  Numbers keep their text, so that a 32-bit value written with nine
// significant digits comes back exactly.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace json_cases {

// Recursive descent over a text held in memory: ReadFile loads the whole file, Parser walks it
// once with a single index, and the result is a tree of Value that owns its texts and children. An
// object keeps its members in two parallel vectors, keys and items, while an array fills items
// alone. Numbers stay text until number() or floats() converts them. An unopened file, a syntax
// error and an absent member all end in std::runtime_error.
struct Value {
    enum class Kind { Null, Bool, Number, Text, Array, Object } kind = Kind::Null;
    std::string text;  // the number as written, or the text
    bool flag = false;
    std::vector<Value> items;       // of an array, or the values of an object's members
    std::vector<std::string> keys;  // of an object's members, in file order

    // Linear search, so the first of two members with the same key is the one returned. Any value
    // without keys, an array or a number for instance, throws as for an absent member.
    const Value& operator[](const std::string& key) const {
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (keys[k] == key) return items[k];
        throw std::runtime_error("no member " + key);
    }
    // Calls f(key, value) for the members of an object in file order.
    template <class F>
    void ForEachMember(F f) const {
        for (std::size_t k = 0; k < keys.size(); ++k) f(keys[k], items[k]);
    }
    // The kind is not checked: null, true, false and containers have an empty text, which strtod
    // turns into 0.
    double number() const { return std::strtod(text.c_str(), nullptr); }
    std::vector<float> floats() const {
        std::vector<float> v;
        for (const Value& i : items) v.push_back(static_cast<float>(i.number()));
        return v;
    }
};

class Parser {
  public:
    explicit Parser(std::string s) : s_(std::move(s)) {}
    Value Parse() {
        Value v = value();
        skip();
        // Blanks after the value are allowed, anything else is not: "{} x" fails at position 3.
        if (i_ != s_.size()) fail("text after the value");
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(i_));
    }
    void skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    // Consumes the character only on a match, so a caller can test for one and then go on to
    // another.
    bool take(char c) {
        skip();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("'") + c + "' expected");
    }
    std::string text() {
        expect('"');
        std::string t;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            // The escaped character is read here, out of reach of the loop condition, so \" does
            // not end the text.
            if (c == '\\' && i_ < s_.size()) {
                c = s_[i_++];
                if (c == 'n')
                    c = '\n';
                else if (c == 't')
                    c = '\t';
            }
            t += c;
        }
        expect('"');
        return t;
    }
    Value value() {
        skip();
        Value v;
        if (i_ >= s_.size()) fail("value expected");
        const char c = s_[i_];
        if (c == '{') {
            v.kind = Value::Kind::Object;
            ++i_;
            // The loop below demands at least one member, so the empty object has to leave first.
            if (take('}')) return v;
            do {
                v.keys.push_back(text());
                expect(':');
                v.items.push_back(value());
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            v.kind = Value::Kind::Array;
            ++i_;
            if (take(']')) return v;
            do v.items.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.kind = Value::Kind::Text;
            // The opening quote is still unread, because text() expects it itself.
            v.text = text();
        } else if (s_.compare(i_, 4, "true") == 0 || s_.compare(i_, 5, "false") == 0) {
            v.kind = Value::Kind::Bool;
            v.flag = s_[i_] == 't';
            i_ += v.flag ? 4 : 5;
        } else if (s_.compare(i_, 4, "null") == 0) {
            i_ += 4;
        } else {
            v.kind = Value::Kind::Number;
            const std::size_t start = i_;
            while (i_ < s_.size() && std::string("+-0123456789.eE").find(s_[i_]) != std::string::npos) ++i_;
            // Without this check a stray character, such as the bracket in "[1,]", would become a
            // number with empty text.
            if (i_ == start) fail("value expected");
            v.text = s_.substr(start, i_ - start);
        }
        return v;
    }

    std::string s_;
    std::size_t i_ = 0;
};

inline Value ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + path);
    std::stringstream ss;
    ss << f.rdbuf();
    return Parser(ss.str()).Parse();
}

}  // namespace json_cases
