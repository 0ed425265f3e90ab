// The names the settings file and the project file use, shared by writers
// and readers.
#pragma once

namespace vendral::key {

inline constexpr const char* kPluginDefault = "plugin_default";
inline constexpr const char* kIndents = "indents";
inline constexpr const char* kOutdents = "outdents";
inline constexpr const char* kEntry = "entry";
inline constexpr const char* kCustomRules = "customrules";
inline constexpr const char* kCustomVariables = "customvariables";
inline constexpr const char* kRule = "rule";
inline constexpr const char* kDependency = "dependency";
inline constexpr const char* kCommand = "command";
inline constexpr const char* kCustomIncludes = "customincludes";
inline constexpr const char* kPath = "path";
inline constexpr const char* kConstructs = "constructs";
inline constexpr const char* kBlock = "block";
inline constexpr const char* kVariable = "variable";
inline constexpr const char* kReportErrors = "reporterrors";
inline constexpr const char* kBookmark = "bookmark";
inline constexpr const char* kGccInstalls = "gcc_installs";
inline constexpr const char* kInstallation = "installation";
inline constexpr const char* kPhony = "phony";
inline constexpr const char* kName = "name";
inline constexpr const char* kMatch = "match";
inline constexpr const char* kAdd = "add";
inline constexpr const char* kPrompt = "prompt";
inline constexpr const char* kBody = "body";
inline constexpr const char* kImage = "image";
inline constexpr const char* kContent = "content";
inline constexpr const char* kEnabled = "enabled";
inline constexpr const char* kStartFold = "startfold";
inline constexpr const char* kEndFold = "endfold";
inline constexpr const char* kIdentifier = "identifier";

}  // namespace vendral::key
