#pragma once

namespace engine {

// Enough to declare a type's `static void Describe(TypeBuilder<T>&)`; its definition includes
// engine/content/TypeBuilder.h.
template <class C>
class TypeBuilder;

}  // namespace engine
