#pragma once
// The command line's own texts in Chinese, for a Chinese locale: the usage text of --help and the
// one-line usage errors. The answers of the rows are Chinese whatever the locale.
//
//   ChineseLocale(nullptr, nullptr, "zh_CN.UTF-8")       // true
//   ChineseLocale("C", nullptr, "zh_CN.UTF-8")           // false: LC_ALL decides first
//   ChineseProblem("unknown option -x")                  // "不认识的选项 -x"
#include <string>
#include <string_view>

namespace datecalc {

// The locale of messages is that of the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; its texts are Chinese when it begins with "zh".
bool ChineseLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
bool ChineseMessages();

// The usage text in Chinese, with LAST and EVENTS to fill in as in the English one.
std::string ChineseUsage();

// A usage error's problem in Chinese: the English text matched against the table of translations
// (each "{}" of an entry stands for a value carried over in order); a text not in the table stays
// as it is.
std::string ChineseProblem(std::string_view english);

}  // namespace datecalc
