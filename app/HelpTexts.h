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
    u"参数一为起始日期，格式为：年月日:时分秒，时间可以不输入，例20260930，可以多个，一行一个。参数二为工作日数如10，负数向前推算。按国务院公布的放假和调休安排计算，起始日不计在内；没有公布安排的年份按放假办法推算（含补假），不含调休。";
inline constexpr std::u16string_view kHelpTwoDatesWorkingDays =
    u"参数一为第一个日期，参数二为第二个日期，格式为：年月日:时分秒，时间可以不输入，例20261001；参数一可以多个，一行一个，参数二为一个日期或与参数一逐行对应。计算两个日期之间（含两端）的工作日数，按国务院公布的放假和调休安排计算；没有公布安排的年份按放假办法推算（含补假），不含调休。";
inline constexpr std::u16string_view kHelpHolidayYear =
    u"参数一为年份如2026，可以多个，一行一个。列出该年的放假日期和调休上班日；没有公布安排的年份按放假办法推算（含补假），不含调休。新公布的安排可用 datecalc-cli --import-holidays 导入，或写入配置目录中的datecalc/holidays.txt。";
inline constexpr std::u16string_view kHelpIdNumbers =
    u"参数一为身份证号，可以多个，一行一个身份证号。";
inline constexpr std::u16string_view kHelpSolarTermTimes =
    u"参数一为年份如2026。列出该年的二十四节气，从小寒开始，每行为节气名和交节时刻（北京时间，精确到秒）。"
    u"未来年份的秒数取决于对ΔT（地球自转变慢）的推算。";
inline constexpr std::u16string_view kHelpLunarMonths =
    u"参数一为农历年份如2023。列出该年各月：月名（闰月如闰二月）、初一的公历日期、大（30天）或小（29天）、朔的时刻（北京时间）。按天文计算，冬至所在月为十一月；1645年以前的年份按现行规则推算。";
inline constexpr std::u16string_view kHelpLunarToSolarLeap =
    u"参数一为农历日期，格式为：年月日，如20200401；闰月在月份前加“闰”，如2020闰0401。可以批量输入，一行一个日期。不存在的日期显示“农历无此日”。1645年以前的年份按现行规则推算。";
inline constexpr std::u16string_view kHelpFullLunar =
    u"参数一为日期，格式为：年月日，如20250129，可以批量输入，一行一个日期。显示干支纪年、农历月日，以及当天交节的节气和节日（春节、端午、中秋、除夕、清明、国庆节等）。1645年以前的年份按现行规则推算。";
inline constexpr std::u16string_view kHelpFourPillars =
    u"参数一为出生日期和时间（北京时间），格式为：年月日:时分秒，例20240204:162700，可以批量输入。参数二可填出生地经度（东经为正，如87.6），填了就按当地真太阳时排八字。年柱以立春为界，月柱以节为界，23点起算下一天。";
inline constexpr std::u16string_view kHelpEraToWestern =
    u"参数一为年号纪年，一行一个，如“崇祯三年四月初三”“唐贞观四年三月丙午”“天宝十四载冬月初九”“民国三十八年十月一日”：可加朝代，年写元年、十七年或17年，月写正月至腊月、闰二月，日写初五、十三日、廿九或干支；简繁体均可。结果为公历日期，1582年10月15日以前为儒略历并注明；只有年或月时给出首尾两日。同名年号每个政权一行。数据取自法鼓文理学院时间权威资料库（秦至清），民国N年即公元1911+N年。";
inline constexpr std::u16string_view kHelpWesternToEra =
    u"参数一为日期，一行一个，格式为：年月日，如16300514（公历）；儒略历日期前加“儒略”，如儒略02370413；公元前的日期写作公元前221-12-01。结果为当日的年号纪年，如“魏景初元年四月初一（曹魏明帝）”，同时并存的政权之间以“；”分隔。数据取自法鼓文理学院时间权威资料库（秦至清），1912年起为民国纪年。";
inline constexpr std::u16string_view kHelpMonths =
    u"参数一为年月如202005，或日期如20200523（取其所在的月份），可以多个，一行一个。结果每月一张月历：公历日期后为农历日，初一写月名，节气、节日代替农历日，法定放假日加“休”，调休上班日加“班”。";

}  // namespace datecalc
