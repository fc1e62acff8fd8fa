#pragma once
// The answer of a stand-in's dependency check: whether the service can be used.
namespace engine {

enum class DependencyStatus { Available, UnavailableOther };

}  // namespace engine
