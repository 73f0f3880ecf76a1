// A small streaming JSON writer: objects, arrays, strings, numbers.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : Out(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next value's name inside an object.
    void Key(const std::string& name);
    void String(const std::string& value);
    void Number(long long value);
    // Written unrounded: the shortest text that reads back as the same double.
    void Number(double value);
    void StringArray(const std::vector<std::string>& values);
    void Bool(bool value);
    void Null();
    // A named value inside an object.
    void Field(const std::string& name, int value) {
        Key(name);
        Number(static_cast<long long>(value));
    }
    void Field(const std::string& name, double value) {
        Key(name);
        Number(value);
    }
    void Field(const std::string& name, const std::string& value) {
        Key(name);
        String(value);
    }

private:
    void Separate();

    std::ostream& Out;
    std::vector<bool> First{true}; // per open container: no value written yet
    bool AfterKey = false;
};

std::string JsonEscaped(const std::string& text);
