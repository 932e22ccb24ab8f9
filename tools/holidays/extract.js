// Dumps each installed data set as lines "yyyy-mm-dd<TAB>休|班<TAB>name" into out/<set>.tsv.
const fs = require('fs');
const norm = n => ({'元旦节':'元旦','元旦':'元旦','春节':'春节','清明':'清明节','清明节':'清明节','劳动节':'劳动节','五一劳动节':'劳动节',
  '端午':'端午节','端午节':'端午节','中秋':'中秋节','中秋节':'中秋节','国庆':'国庆节','国庆节':'国庆节','国庆中秋':'国庆节、中秋节','中秋国庆':'中秋节、国庆节'}[n] || n);
function dump(name, rows) {
  rows.sort((a, b) => a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0);
  fs.writeFileSync(`out/${name}.tsv`, rows.map(r => r.join('\t')).join('\n') + '\n');
}
// chinese-days
{
  const d = require('chinese-days/dist/chinese-days.json');
  const rows = [];
  for (const [k, v] of Object.entries(d.holidays)) rows.push([k, '休', norm(v.split(',')[1])]);
  for (const [k, v] of Object.entries(d.workdays)) rows.push([k, '班', norm(v.split(',')[1])]);
  dump('chinese-days', rows);
}
// lunar-javascript
{
  const {HolidayUtil} = require('lunar-javascript');
  const rows = [];
  for (let y = 1999; y <= 2030; ++y)
    for (const h of HolidayUtil.getHolidays(y)) rows.push([h.getDay(), h.isWork() ? '班' : '休', norm(h.getName()) + '\t' + h.getTarget()]);
  dump('lunar-javascript', rows.map(r => [r[0], r[1], r[2]]));
}
// chinese-workday (ESM source with two object literals)
{
  const src = fs.readFileSync('node_modules/chinese-workday/src/index.js', 'utf8');
  const grab = v => { const m = src.match(new RegExp('var ' + v + ' = (\\{[\\s\\S]*?\\n\\})')); return eval('(' + m[1] + ')'); };
  const rows = [];
  for (const [k, v] of Object.entries(grab('HOLIDAYS'))) rows.push([k, '休', norm(v)]);
  for (const [k, v] of Object.entries(grab('WEEKENDS_WORKDAY'))) rows.push([k, '班', norm(v)]);
  dump('chinese-workday', rows);
}
