"use strict";
// Build step: the page with the accuracy tables that the README holds (the batch tool's
// "accuracy" output, kept there by a test), so that the page never tells other figures.
// Usage: node Accuracy.js PAGE_IN README PAGE_OUT
const fs = require("fs");

const [pageIn, readme, pageOut] = process.argv.slice(2);
const text = fs.readFileSync(readme, "utf8");
const begin = text.indexOf("<!-- zavrilon-cli accuracy: begin -->");
const end = text.indexOf("<!-- zavrilon-cli accuracy: end -->");
if (begin < 0 || end < begin)
  throw new Error(readme + " holds no accuracy tables");
// Markdown's code spans become <code>, so that no backtick shows on the page.
const escape = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/`([^`]+)`/g, "<code>$1</code>");
const cells = (line) => line.trim().replace(/^\||\|$/g, "").split("|").map((c) => escape(c.trim()));

const html = [];
let rows = [];
const flush = () => {
  if (rows.length === 0)
    return;
  const [head, , ...body] = rows;
  html.push("<div class=\"wide\"><table>");
  html.push("<thead><tr>" + cells(head).map((c) => `<th scope="col">${c}</th>`).join("") + "</tr></thead>");
  html.push("<tbody>" + body.map((r) => "<tr>" + cells(r).map((c) => `<td>${c}</td>`).join("") + "</tr>")
      .join("\n") + "</tbody></table></div>");
  rows = [];
};
for (const line of text.slice(begin, end).split("\n").slice(1)) {
  if (line.startsWith("|")) {
    rows.push(line);
    continue;
  }
  flush();
  if (line.trim() !== "")
    // The batch tool's own report, which speaks English in every language of the page.
    html.push(`<p lang="en">${escape(line.trim())}</p>`);
}
flush();
const page = fs.readFileSync(pageIn, "utf8");
const marker = "<!-- accuracy tables -->";
if (!page.includes(marker))
  throw new Error(pageIn + " has no place for the accuracy tables");
fs.writeFileSync(pageOut, page.replace(marker, html.join("\n")));
