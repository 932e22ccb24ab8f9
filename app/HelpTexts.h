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
    u"参数一、参数二各为日期，如20261001，可带时间（:时分秒），儒略历前加“儒略”；参数一可多行，参数二为一个日期或与参数一逐行对应。计算两日期间（含两端）的工作日数，按国务院公布的安排；未公布的年份按放假办法推算（含补假，不含调休）。";
inline constexpr std::u16string_view kHelpHolidayYear =
    u"参数一为年份如2026，可以多个，一行一个。列出该年的放假日期和调休上班日；没有公布安排的年份按放假办法推算（含补假），不含调休。新公布的安排可用 datecalc-cli --import-holidays 导入，或写入配置目录中的datecalc/holidays.txt。";
inline constexpr std::u16string_view kHelpIdNumbers =
    u"参数一为身份证号，可以多个，一行一个身份证号。";
inline constexpr std::u16string_view kHelpSolarTermTimes =
    u"参数一为年份如2026，可多个，一行一个。按时间先后列出交节时刻在该年内的节气和时刻（北京时间，精确到秒；1929年以前也按东八区时写出）。约9236年以后一年可有23或25个节气。未来年份的秒数取决于ΔT的推算。";
inline constexpr std::u16string_view kHelpLunarMonths =
    u"参数一为农历年份如2023，可多个，一行一个。列出各月的月名、初一的公历日期、大或小、朔的时刻（北京时间；1929年以前为北京地方平时）。1912年以前按当时颁行的历书，朔在子夜前后时初一可与朔差一天。1582年10月15日前的日期为儒略历。";
inline constexpr std::u16string_view kHelpLunarToSolarLeap =
    u"参数一为农历日期，格式为：年月日，如20200401；闰月在月份前加“闰”，如2020闰0401。可以批量输入，一行一个日期。不存在的日期显示“农历无此日”。1912年以前按当时颁行的历书；1582年10月15日前的公历为儒略历。";
inline constexpr std::u16string_view kHelpFullLunar =
    u"参数一为日期，格式为年月日如20250129，可多个，一行一个。显示干支年和农历月日，当天的节气、节日、三伏数九和入梅出梅，有月相的日子写月相和时刻（如“望 21:44”）。1912年以前的农历按当时颁行的历书。儒略历日期前加“儒略”。";
inline constexpr std::u16string_view kHelpFourPillars =
    u"参数一为出生日期和时间（北京时间），格式为年月日:时分秒，例20240204:162700，可多个。参数二可填出生地经度（东经为正，如87.6），填了按当地真太阳时排八字。年柱以立春为界，月柱以节为界，23点起算下一天。儒略历日期前加“儒略”。";
inline constexpr std::u16string_view kHelpEraToWestern =
    u"参数一为年号纪年，一行一个，如“崇祯三年四月初三”“唐贞观四年三月丙子”“秦始皇帝二十七年”，可加朝代，日可写干支，简繁均可。结果为公历日期（1582年10月15日前为儒略历），年或月给出首尾两日，同名年号每政权一行。数据取自法鼓文理学院。";
inline constexpr std::u16string_view kHelpWesternToEra =
    u"参数一为日期，一行一个，如16300514；儒略历加“儒略”如儒略02370413，公元前如公元前221-12-01；1582-10-15前不加“儒略”按格里历外推。结果如“魏景初元年四月初一（曹魏明帝）”，并存政权以“；”分隔。数据取自法鼓文理学院。";
inline constexpr std::u16string_view kHelpMonths =
    u"参数一为年月如202005，可多个，一行一个。每月一张月历：公历日后为农历日，初一写月名，节气、节日、三伏数九代替农历日，望日加“○”，放假日加“休”，调休上班日加“班”。1912年以前的农历按当时颁行的历书。";
inline constexpr std::u16string_view kHelpDogDaysAndNines =
    u"参数一为年份如2026，可多个，一行一个。列出三伏、入梅出梅和数九：初伏为夏至起第三个庚日，中伏第四个，末伏为立秋起第一个庚日；入梅为芒种起第一个丙日，出梅为小暑起第一个未日（旧历书算法）；冬至起每九天为一九。";
inline constexpr std::u16string_view kHelpMoonPhaseTimes =
    u"参数一为年份如2026，可以多个，一行一个。按时间顺序列出该年的朔（新月）、上弦、望（满月）、下弦，每行为月相名和时刻（北京时间，精确到秒）："
    u"月亮的视黄经比太阳大0°、90°、180°、270°的时刻。未来年份的秒数取决于对ΔT（地球自转变慢）的推算。";
inline constexpr std::u16string_view kHelpPentads =
    u"参数一为年份如2026，可多个，一行一个。按日期列出开始于该年的七十二候：候名、开始日期、所属节气和初候、次候或末候。节气当天为初候，五天后为次候，十天后为末候。候名取自《月令七十二候集解》。";
inline constexpr std::u16string_view kHelpAnniversaries =
    u"参数一为纪念日，一行一个，公历如19960229，儒略历如儒略16421225，农历如农历19600815、农历1990闰0501，后可空一格写名称。参数二为次数（1至200，不填为1）。无此闰月按同数的月，三十按廿九，2月29日按28日；儒略历按儒略历逢年。";

inline constexpr std::u16string_view kHelpAlmanacDay =
    u"参数一为日期如20240918，可多个，一行一个；参数二填“详”加写宜忌的理由、神煞和时辰。月建以节为界（交节当天算新月），九星按三元紫白、立春换年。宜忌依《钦定协纪辨方书》用事与等第，仅作民俗参考，见README。";
inline constexpr std::u16string_view kHelpChooseDays =
    u"参数一为年月如202705，或两个日期如20270501 20270531（空格隔开，不超过366天），可多行。参数二为用事如嫁娶、移徙、开市、动土、出行。列出宜该事且不忌的日子、星期和休或班。依《钦定协纪辨方书》用事等第，仅作民俗参考。";

}  // namespace datecalc
