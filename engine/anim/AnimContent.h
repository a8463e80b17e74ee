#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/content/Json.h"
#include "engine/content/LoadContext.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::anim_content {

// A word in content and the value it stands for ("loop" -> WrapMode::Loop).
template <class E>
using Names = std::span<const std::pair<const char*, E>>;

// Fails unless value is a JSON object whose keys are all among the allowed ones.
void RequireObject(const Json& value, LoadContext& ctx, std::initializer_list<const char*> allowed);

// Reads one member with the field codec of V; names the member in a failure.
template <class V>
V Read(const Json& object, const char* key, LoadContext& ctx, V fallback) {
    const Json* member = json::Member(object, key);
    if (!member) return fallback;
    ctx.SetField(key);
    V value = fallback;
    Codec<V>::Get().read(&value, *member, ctx);
    ctx.SetField("");
    return value;
}

template <class V>
V Require(const Json& object, const char* key, LoadContext& ctx) {
    if (!json::Member(object, key)) ctx.Fail(std::string("\"") + key + "\" is missing");
    return Read<V>(object, key, ctx, V{});
}

// The value of a word out of a table; a word not in it fails, listing the known ones.
int FindName(const std::string& word, std::span<const char* const> words, LoadContext& ctx);

template <class E>
E ReadName(const Json& object, const char* key, LoadContext& ctx, Names<E> names, E fallback) {
    const Json* member = json::Member(object, key);
    if (!member) return fallback;
    const std::string word = Read<std::string>(object, key, ctx, "");
    std::vector<const char*> words;
    for (const auto& [name, value] : names) words.push_back(name);
    ctx.SetField(key);
    const int index = FindName(word, words, ctx);
    ctx.SetField("");
    return names[static_cast<size_t>(index)].second;
}

}  // namespace engine::anim_content
