#pragma once
// The help texts shown under the function list, one per kind of parameters. Several rows share one.
#include <string_view>

namespace datecalc {

inline constexpr std::u16string_view kHelpPressOnly =
    u"直接点击“计算”";
inline constexpr std::u16string_view kHelpTwoDates =
    u"参数一为第一个日期和时间，参数二为第二个日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239";
inline constexpr std::u16string_view kHelpDateAndCount =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。参数二为要加减的数量。";
inline constexpr std::u16string_view kHelpDates =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。也可以“:”以后的时间不输入。可以批量输入日期，一行一个日期。";
inline constexpr std::u16string_view kHelpDateTimes =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。可以批量输入日期，一行一个日期。";
inline constexpr std::u16string_view kHelpDateAndWeekday =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239,时间可以不输入。参数二为星期几用数字表示如 1,星期天为0";
inline constexpr std::u16string_view kHelpLastPeriod =
    u"参数一为末次月经日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，如20200213。";
inline constexpr std::u16string_view kHelpPeriodAndCycle =
    u"参数一为上次月经第一天日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，如20200213。参数二为正常的月经周期一般为28";
inline constexpr std::u16string_view kHelpBirthDateTime =
    u"参数一为出生日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。";
inline constexpr std::u16string_view kHelpDateQueries =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。可以多个日期查询，一行一个日期。";
inline constexpr std::u16string_view kHelpYear =
    u"参数一为年份如2020";
inline constexpr std::u16string_view kHelpAnimal =
    u"参数一为属相名如：龙";
inline constexpr std::u16string_view kHelpLunarBirthDate =
    u"参数一为农历出生日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。";
inline constexpr std::u16string_view kHelpDateAndWorkingDays =
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。参数二为工作日数如10。注意只考虑通常的周六、周日，不考虑小长假。";
inline constexpr std::u16string_view kHelpDateAndOfficialWorkingDays =
    u"参数一为起始日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20260930。参数二为工作日数如10，负数向前推算。按国务院公布的放假和调休安排计算，起始日不计在内；没有公布安排的年份按法定节日推算，不含调休。";
inline constexpr std::u16string_view kHelpTwoDatesWorkingDays =
    u"参数一为第一个日期，参数二为第二个日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20261001。计算两个日期之间（含两端）的工作日数，按国务院公布的放假和调休安排计算；没有公布安排的年份按法定节日推算，不含调休。";
inline constexpr std::u16string_view kHelpHolidayYear =
    u"参数一为年份如2026。列出该年的放假日期和调休上班日；没有公布安排的年份按法定节日推算，不含调休。新公布的安排可写入配置目录中的datecalc/holidays.txt。";
inline constexpr std::u16string_view kHelpIdNumbers =
    u"参数一为身份证号，可以多个，一行一个身份证号。";

}  // namespace datecalc
