import assert from "node:assert/strict";
import { test } from "node:test";

import { designTail, hashWithPower, offeredTails, powerOfHash, powerParts, shownExtras }
  from "../Power.mjs";

// As the registry describes them (registry.json's powerDesigns), what the section reads.
const twoSample = { option: "two-sample", groups: false, dof: false, predictors: false,
                    ratio: true, tails: true };
const anova = { option: "anova", groups: true, dof: false, predictors: false, ratio: false,
                tails: false };

test("the question goes to the core with the unknown left out", async (t) => {
  const cases = [
    ["n_from_power", twoSample,
     { design: "two-sample", effect: "0.5", alpha: "0.05", power: "0.8", n: "", tail: "two-sided",
       ratio: "" },
     { design: "two-sample", effect: "0.5", alpha: "0.05", power: "0.8", tail: "two-sided" }],
    ["ratio_when_typed", twoSample,
     { design: "two-sample", effect: "0.5", power: "", n: "20", tail: "upper", ratio: "2" },
     { design: "two-sample", effect: "0.5", n: "20", tail: "upper", ratio: "2" }],
    ["extras_the_design_lacks_left_out", anova,
     { design: "anova", effect: "0.25", power: "0.8", tail: "upper", groups: "4", ratio: "2",
       dof: "3" },
     { design: "anova", effect: "0.25", power: "0.8", tail: "upper", groups: "4" }],
    // An empty required extra goes as it is, for the core to say what it must be.
    ["an_empty_group_count_is_said", anova,
     { design: "anova", effect: "0.25", power: "0.8", groups: "" },
     { design: "anova", effect: "0.25", power: "0.8", groups: "" }],
    // Bad texts go as typed: the core refuses them with its message.
    ["bad_texts_as_typed", twoSample,
     { design: "two-sample", effect: " 0,5", alpha: "5%", power: "0.8", tail: "left" },
     { design: "two-sample", effect: " 0,5", alpha: "5%", power: "0.8", tail: "left" }],
    ["a_design_not_known_keeps_everything", undefined,
     { design: "t-test", effect: "1", n: "5", groups: "3", dof: "2", predictors: "1", ratio: "" },
     { design: "t-test", effect: "1", n: "5", groups: "3", dof: "2", predictors: "1" }],
  ];
  for (const [name, design, texts, expected] of cases)
    await t.test(name, () => assert.deepEqual(powerParts(texts, design), expected));
});

test("a design shows the boxes it takes and its tails", () => {
  assert.deepEqual(shownExtras(anova), { groups: true, dof: false, predictors: false, ratio: false });
  assert.deepEqual(shownExtras(twoSample),
                   { groups: false, dof: false, predictors: false, ratio: true });
  assert.deepEqual(shownExtras(undefined), { groups: true, dof: true, predictors: true, ratio: true });
  assert.deepEqual(offeredTails(anova), ["upper"]);
  assert.equal(designTail(anova), "upper");
  assert.equal(designTail(twoSample), "two-sided");
});

test("the section's settings round-trip through the address beside the calculator's", async (t) => {
  const cases = [
    ["the_unknown_kept_empty", twoSample,
     { design: "two-sample", effect: "0.5", alpha: "0.05", power: "0.8", n: "", tail: "two-sided",
       ratio: "1" }],
    ["bad_values_as_given", anova,
     { design: "anova", effect: "-1&x=2", alpha: "", power: "1.5", n: "3", tail: "lower",
       groups: "four" }],
  ];
  for (const [name, design, texts] of cases) {
    await t.test(name, () => {
      const hash = hashWithPower("#test=fisher&f1=4&tail=upper", texts, design);
      assert.ok(hash.startsWith("#test=fisher&f1=4&tail=upper&power-design="), hash);
      assert.deepEqual(powerOfHash(hash), texts);
    });
  }
  // Only the boxes the design shows are written.
  assert.equal(hashWithPower("", { design: "anova", n: "5", ratio: "2", groups: "3" }, anova),
               "#power-design=anova&power-n=5&power-groups=3");
  assert.equal(powerOfHash("#test=fisher&f1=4&tail=upper"), null);
  assert.deepEqual(powerOfHash("#power-n=5&power-__proto__=1&power-other=2"), { n: "5" });
});
