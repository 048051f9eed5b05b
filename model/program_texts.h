#pragma once

#include <string_view>

// Texts the program shows in more than one place, each written once. GBK: the literals take the
// execution character set of the code that includes them, so only code built as GBK includes this
// (core, model, scheduler, ui and the Windows entry; not platform/qt, whose literals are UTF-8).
namespace model {

// The main window's title, and the caption of every message box the program shows.
constexpr std::string_view kProgramTitle = "禾舟定时关机1.0";

// The line above the lists that names the moment the task runs at, before the moment's text.
constexpr std::string_view kTargetTimePrefix = "设定操作时间：";

// The custom message box's text until the user writes another.
constexpr std::string_view kDefaultMessageText = "自定义信息框内容";

}  // namespace model
