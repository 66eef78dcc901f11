import assert from 'node:assert/strict';
import test from 'node:test';
import { LANGUAGE_FILES } from '../languages.mjs';
import { manifest, project } from './project.mjs';

const everywhere = (text, exceptions) => ({
  ...Object.fromEntries(Object.keys(LANGUAGE_FILES).map((code) => [code, text])),
  ...exceptions,
});

test('every kind of source lands at its catalog path and in the index', async () => {
  const content = project({
    'art/deep/er/manifest.mjs': manifest(`'Configs/Shop': a.tile([40, 30], '#f00').slice(1, 2, 3, 4)`),
    'sounds/ui.mjs': `export default {'Audios/tap': 'marimba: c5'};`,
    'languages/a.json': { full: everywhere('Full', { de: 'Voll' }) },
    'languages/b.json': { full: everywhere('Full', { de: 'Komplett' }), left: everywhere('{0} of {1}', { de: '{1}: {0}' }) },
    'tables/Configs/Shop.json': '{ "list": [] }',
    'levels/map7.json': {},
    'settings.json': {},
  });
  assert.deepEqual((await content.bake()).problems, []);

  const index = content.read('index.tsv').toString().trimEnd().split('\n');
  assert.deepEqual(index.filter((line) => !line.includes('/language/')), [
    'Audios/tap.ogg',
    'Configs/Shop.json',
    'Configs/Shop.png\t40\t30\t1\t2\t3\t4',
    'fonts/main.ttf',
    'maps/map7.json',
    'settings.json',
  ]);
  assert.deepEqual([...index.map((line) => line.split('\t')[0]), 'index.tsv'].sort(), content.outputs());
  assert.equal(content.read('Configs/Shop.json').toString(), '{ "list": [] }');
  assert.equal(content.read('Audios/tap.ogg').toString('latin1', 0, 4), 'OggS');
  assert.deepEqual(JSON.parse(content.read('Configs/language/德语.json')), { de: { full: 'Voll', left: '{1}: {0}' } });
});

test('a later bake rewrites only what changed or went missing, and removes what is stale', async () => {
  const content = project({ 'tables/a.txt': 'a', 'tables/b.txt': 'b', 'tables/c.txt': 'c', 'tables/d.txt': 'd' });
  await content.bake();
  content.write('tables/a.txt', 'new');
  content.remove('output/b.txt');
  content.remove('tables/c.txt');

  assert.deepEqual(await content.bake(), { written: 2, problems: [] });
  assert.equal(content.read('a.txt').toString(), 'new');
  assert.deepEqual(content.outputs().filter((file) => file.endsWith('.txt')), ['a.txt', 'b.txt', 'd.txt']);
});

test('Chinese and Japanese texts mark their phrases, and no other language does', async () => {
  const texts = everywhere('Match {0} to win', {
    ja: '{0}個そろえて<color=#ff0000>クリア</color>しよう！',
    'zh-Hans': '收集{0}个苹果，然后进入下一关。',
    'zh-Hant': '請幫忙拯救{0}隻可憐的小動物！',
    ko: '{0}개를 맞추면 승리!',
  });
  const content = project({ 'languages/a.json': { k: texts } });
  assert.deepEqual((await content.bake()).problems, []);
  const baked = (file) => Object.values(JSON.parse(content.read(`Configs/language/${file}.json`)))[0].k;
  const shown = (file) => baked(file).replaceAll('\u200b', '/');
  assert.equal(shown('日本'), '{0}個そろえて<color=#ff0000>/クリア</color>しよう！');
  assert.equal(shown('中文简体'), '收集/{0}个苹果，/然后/进入/下一关。');
  assert.equal(baked('繁体中文').replaceAll('\u200b', ''), texts['zh-Hant']);
  for (const file of ['English', '韩语', '德语']) assert.doesNotMatch(baked(file), /\u200b/);
});

const dot = `a.svg(4, a.circle(2, 2, 2, '#fff'))`;
const MISTAKES = [
  [{ 'art/x/manifest.mjs': manifest(`p: a.layers(8, a.art('red-aple'))`) }, /x\/manifest.*"red-aple"; try red-apple/],
  [
    { 'art/x/manifest.mjs': manifest(`'UI/p': ${dot}`), 'art/y/manifest.mjs': manifest(`'ui/P': ${dot}`) },
    /^art\/y\/manifest.mjs.*already defined by art\/x\/manifest.mjs/,
  ],
  [{ 'art/x/manifest.mjs': manifest(`'a/../../p': ${dot}`) }, /not a catalog path/],
  [{ 'art/x/manifest.mjs': manifest(`p: a.svg(8, '<text>1</text>')`) }, /manifest.mjs:2: .*use text\(\)/],
  [{ 'art/x/manifest.mjs': manifest(`p: a.svg(8, '<g>')`) }, /^art\/x\/manifest.mjs: "p.png"/],
  [{ 'sounds/x.mjs': `export default {s: 'marimba: c5 h5'};` }, /"s": marimba: "h5" is not a note/],
  [{ 'languages/x.json': { k: everywhere('a', { ko: undefined }) } }, /"k" lacks ko/],
  [{ 'languages/x.json': { k: everywhere('{0}', { ru: '{1}' }) } }, /placeholders in ru/],
  [{ 'languages/x.json': { k: everywhere('a') }, 'languages/y.json': { k: everywhere('b') } }, /y.json.*x.json/],
  // Each language speaks to the player in one voice.
  [{ 'languages/x.json': { k: everywhere('a', { ru: 'У тебя все жизни.' }) } }, /"k" speaks .* ru \("тебя"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { ru: 'Если сдашься, потеряешь всё!' }) } }, /ru \("сдашься", "потеряешь"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { ru: 'Собери монеты' }) } }, /ru \("Собери"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { ru: 'Подготовься! Возьми набор и продолжай.' }) } },
    /ru \("Подготовься", "Возьми", "продолжай"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { de: 'Kommen Sie, hier ist Ihr Preis.' }) } }, /de \("Sie", "Ihr"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { de: 'Rettet sie, sie brauchen euch!' }) } }, /de \("euch"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { fr: 'Touchez pour ouvrir votre coffre' }) } }, /fr \("votre", "Touchez"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { es: 'Gracias a usted' }) } }, /es \("usted"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { it: 'Grazie, il Suo premio' }) } }, /it \("Suo"\)/],
  [{ 'languages/x.json': { k: everywhere('a', { pt: 'Que bom te ver!' }) } }, /pt \("te"\)/],
  [{ 'tables/x.json': '{"a": 1,}' }, /^tables\/x.json: /],
  [{ 'output/thesis.txt': 'precious' }, /not baked/],
];
for (const [files, expected] of MISTAKES) {
  test(`a mistake is reported: ${expected.source}`, async () => {
    const { problems } = await project(files).bake();
    assert.equal(problems.length, 1, problems.join('\n'));
    assert.match(problems[0], expected);
  });
}
