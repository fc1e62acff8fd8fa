#pragma once
// How a record declares its JSON form: one JsonField per member, in the order the
// members are written, returned as a tuple by a static JsonFields():
//
//   struct ProfileStruct {
//     std::string name;
//     int avatarId = 0;
//     static constexpr auto JsonFields() {
//       return std::tuple{engine::JsonField{"name", &ProfileStruct::name},
//                         engine::JsonField{"avatarId", &ProfileStruct::avatarId}};
//     }
//   };
//
// Light on purpose: record headers include this, not the JSON library.
namespace engine {

template <class Record, class Member>
struct JsonField {
  const char* name;
  Member Record::*member;
};

template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

}  // namespace engine
