#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/storage/record.h"

namespace orvane {
namespace table_detail {

/// Gives the record, or null when the JSON does not fit it.
using Parser = std::shared_ptr<void> (*)(const JsonValue& json);

void* Find(std::string_view path, const std::type_info& type, Parser parse);

}  // namespace table_detail

/// The record shipped as JSON text at a catalog path: Table<ShopConfigs>("Configs/ShopConfigs"). Every call gives the
/// same object for the whole run, so copy it before adjusting it. A missing or ill-fitting table is a fault.
template <class Record>
Record& Table(std::string_view path) {
  const auto parse = [](const JsonValue& json) -> std::shared_ptr<void> {
    auto record = std::make_shared<Record>();
    return FromJson(json, *record) ? record : nullptr;
  };
  return *static_cast<Record*>(table_detail::Find(path, typeid(Record), parse));
}

}  // namespace orvane
